#pragma once

#include "Engine/Scene/Scenes.h"
#include "ResourceCollectionDemo/Utils/DemoTypes.h"
#include "Support/EngineTest.h"

#include <algorithm>

namespace Testing {

/// The real demo, launched on its own content with its scene loaded.
class DemoTest : public HarnessTest {
protected:
    void SetUp() override {
        Launch(Desktop::InstalledContent(ResourceCollectionDemo::DemoTypes(), "demo-content"));
        LoadScene("ResourceDemo");
        // Past the vibration manager's quiet start and the chain's first pause, with the panel in.
        StepSeconds(2);
    }

    /// The object of that name in the demo's scene.
    static Engine::SceneObject& Named(const std::string& name) {
        Engine::SceneObject* found = nullptr;
        for (const auto& transform : Engine::FindComponents<Engine::Component>(Engine::Inactive::Include)) {
            if (transform->GetObject().Name() == name) {
                found = &transform->GetObject();
                break;
            }
        }
        if (found == nullptr) {
            throw std::runtime_error("no object named " + name);
        }
        return *found;
    }

    template <class T>
    static T& On(const std::string& name) {
        return Named(name).RequireComponent<T>();
    }

    /// How many of the logged lines hold the text; the lines are taken out of the log.
    int CountLogged(const std::string& text) {
        const std::vector<std::string> lines = Log().TakeLines();
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    /// The names of the sounds played so far.
    std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> names;
        for (const auto& sound : Audio().sounds) {
            names.push_back(sound.name);
        }
        return names;
    }
};

} // namespace Testing
