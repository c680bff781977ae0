#pragma once

#include "Engine/Core/LaunchStatic.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// The base of an engine component whose live instances some stage of the frame visits, without searching the scenes.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they became live. Good until one is enabled or disabled.
    static std::span<T* const> AllLive() { return LaunchStatic<List>().members; }

private:
    struct List {
        std::vector<T*> members;
    };

    void OnEnable() final { LaunchStatic<List>().members.push_back(static_cast<T*>(this)); }
    void OnDisable() final { std::erase(LaunchStatic<List>().members, static_cast<T*>(this)); }
};

} // namespace Engine
