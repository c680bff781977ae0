#pragma once

#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
void AtEndOfLaunch(std::function<void()> action);
}

/// The one `T` of the running launch, made at its first use and destroyed, last made first, when the launch ends.
/// Use it in place of a mutable static, so that a relaunch in the same process starts clean.
template <class T>
T& LaunchStatic() {
    static std::unique_ptr<T> instance;
    if (!instance) [[unlikely]] {
        auto made = std::make_unique<T>();
        Detail::AtEndOfLaunch([] { instance.reset(); });
        instance = std::move(made);
    }
    return *instance;
}

} // namespace Engine
