#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"

namespace Telvo::Project::Base {

/// Plays the day track by day and the night track by night, one at a time, from the first scene set-up on.
/// It lies below the start-up object and lives for the launch.
class BgMusicService final : public Engine::Component, public Service {
public:
    static void DeclareFields(Engine::Fields<BgMusicService>& fields);

    /// Starts the music; every call after the first does nothing.
    void Initial();

private:
    void OnPhase(bool isDay);

    Gameplay::ThingProvider<Engine::Handle<Engine::AudioClip>> musicProvider;
    Engine::SoundManager::Source _lastSource = 0;
    Engine::PlayOptions _soundManagerPlayOptions;
    bool _initialized = false;
};

} // namespace Telvo::Project::Base
