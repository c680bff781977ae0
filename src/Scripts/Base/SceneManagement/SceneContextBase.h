#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Base/SceneManagement/SceneName.h"

namespace Duskar::Base::SceneManagement {

/// Brings its scene into the running game once it has loaded. Every scene that the game loads has one.
class SceneContextBase : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<SceneContextBase>& fields);

    /// `spawnPlayer` is true when the scene has replaced all others.
    Engine::Task<> Setup(bool spawnPlayer);

    Project::Base::SceneName sceneName = Project::Base::SceneName::Undefined;

private:
    /// Where the hero starts, and comes back after a death.
    Engine::Handle<Engine::Transform> spawnPoint;
};

} // namespace Duskar::Base::SceneManagement
