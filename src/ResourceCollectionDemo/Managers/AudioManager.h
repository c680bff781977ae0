#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Engine/Scene/Component.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

namespace ResourceCollectionDemo {

/// Plays the demo's sounds by name as one-shots, which never cut off what is already playing, and mutes them all.
/// It survives scene loads and brings the vibration manager along on its object; a second one removes itself.
class AudioManager : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<AudioManager>& fields) {
        fields.Add("sfxSource", &AudioManager::sfxSource);
    }

    static AudioManager* Instance() { return SceneInstance<AudioManager>::Get(); }

    /// From the group of that name, else the single clip of that name; a name with neither is a warning.
    void PlaySound(const std::string& soundName);
    void PlaySound(Engine::Handle<Engine::AudioClip> clip);
    /// Every sound of the app, the music included.
    static void ToggleGlobalMute(bool isMuted);

    /// How its one-shots play.
    Engine::PlayOptions sfxSource;

private:
    void OnCreate() override;
    void OnDestroy() override { SceneInstance<AudioManager>::Forget(*this); }
};

} // namespace ResourceCollectionDemo
