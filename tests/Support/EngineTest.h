#pragma once

#include "Desktop/DesktopApp.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Fails the test for every logged error that it has not taken out of the log, those of quitting included.
class HarnessTest : public testing::Test, public Harness {
protected:
    void TearDown() override {
        Quit();
        EXPECT_THAT(Log().TakeErrors(), IsEmpty());
    }
};

/// A launched engine with nothing in it, and a content folder that the test writes itself.
class EngineTest : public HarnessTest {
protected:
    void SetUp() override {
        Engine::ContentSource content = Desktop::InstalledContent(Types());
        content.folder = _content.Path();
        Launch(std::move(content));
    }
    virtual Engine::TypeRegistry Types() { return {}; }

    void Author(const std::string& file, std::string_view text) { _content.WriteFile(file, text); }

    template <class T>
    T& LoadContent(const std::string& path) {
        return dynamic_cast<T&>(App().Content().Load(path));
    }

    /// A component on a free object of its own.
    template <class T, class... Args>
    static T& Spawn(Args&&... args) {
        return Engine::SceneObject::Create("Spawned").AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    TempFolder _content;
};

MATCHER_P(IsNear, expected, "is within a thousandth of " + testing::PrintToString(expected)) {
    return Engine::Distance(arg, decltype(arg)(expected)) < 0.001f;
}

/// For `EXPECT_THAT([&] { ... }, FailsWith("text"))`.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(HasSubstr(text));
}

} // namespace Testing

namespace glm {

template <length_t Count>
void PrintTo(const vec<Count, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Count; ++i) {
        *out << (i == 0 ? "(" : ", ") << vector[i];
    }
    *out << ")";
}

} // namespace glm
