/*
 * Turns a name or a clip into playback through the engine's sound player, with the options in
 * `sfxSource`. The library is fetched at each call rather than kept, so that a manager which
 * outlives its scene uses whichever library is registered at the time.
 */
#include "ResourceCollectionDemo/Managers/AudioManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "ResourceCollectionDemo/Managers/AudioLibrary.h"
#include "ResourceCollectionDemo/Managers/VibrationManager.h"

namespace ResourceCollectionDemo {

void AudioManager::OnCreate() {
    if (AudioManager* current = Instance(); current != nullptr && current != this) {
        GetObject().Destroy();
        // Returning here keeps a duplicate from taking over the instance or adding another
        // vibration manager.
        return;
    }
    SceneInstance<AudioManager>::Set(*this);
    GetObject().SurviveSceneLoads();
    GetObject().AddComponent<VibrationManager>();
}

void AudioManager::PlaySound(const std::string& soundName) {
    Engine::Log::Info("soundName : {}", soundName);
    const AudioLibrary* library = AudioLibrary::Instance();
    if (library == nullptr) {
        Engine::Log::Error("AudioManager: AudioLibrary instance not found!");
        return;
    }
    Engine::Handle<Engine::AudioClip> clip = library->GetRandomClipFromGroup(soundName);
    if (!clip) {
        clip = library->GetClip(soundName);
    }
    if (!clip) {
        Engine::Log::Warning("AudioManager: Could not find any sound group or single clip named '{}'.", soundName);
        return;
    }
    Engine::Sounds().Play(clip, sfxSource);
}

void AudioManager::PlaySound(Engine::Handle<Engine::AudioClip> clip) {
    // A given clip needs no lookup, but it too is played only while a library is registered.
    if (AudioLibrary::Instance() == nullptr) {
        Engine::Log::Error("AudioManager: AudioLibrary instance not found!");
        return;
    }
    Engine::Sounds().Play(clip, sfxSource);
}

void AudioManager::ToggleGlobalMute(bool isMuted) {
    // Unmuting sets full volume, not the volume from before.
    Engine::Sounds().SetListenerVolume(isMuted ? 0.0f : 1.0f);
}

} // namespace ResourceCollectionDemo
