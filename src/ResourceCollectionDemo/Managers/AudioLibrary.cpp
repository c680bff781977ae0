/*
 * Builds two lookups by name when the library is created and answers requests for clips from them.
 * Groups and single clips are kept apart, so one name may stand in both. An unknown name gives an
 * empty handle, which lets a caller try one lookup after the other.
 */
#include "ResourceCollectionDemo/Managers/AudioLibrary.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"

#include <filesystem>

namespace ResourceCollectionDemo {

Engine::Handle<Engine::AudioClip> SoundGroup::GetRandomClip() const {
    if (clips.empty()) {
        return nullptr;
    }
    // Relies on `Range` leaving out its upper end: three clips pass 0 and 3, and have the indices
    // 0 to 2.
    return clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
}

Engine::Handle<Engine::AudioClip> AudioLibrary::GetRandomClipFromGroup(const std::string& groupName) const {
    const auto found = soundGroupDictionary.find(groupName);
    return found != soundGroupDictionary.end() ? found->second->GetRandomClip() : nullptr;
}

Engine::Handle<Engine::AudioClip> AudioLibrary::GetClip(const std::string& clipName) const {
    const auto found = singleClipDictionary.find(clipName);
    return found != singleClipDictionary.end() ? found->second : nullptr;
}

void AudioLibrary::OnCreate() {
    if (AudioLibrary* current = Instance(); current != nullptr && current != this) {
        GetObject().Destroy();
        return;
    }
    SceneInstance<AudioLibrary>::Set(*this);
    for (const SoundGroup& group : soundGroups) {
        if (!group.groupName.empty()) {
            // The map points into `soundGroups`, so that list must not grow or shrink afterwards.
            soundGroupDictionary.try_emplace(group.groupName, &group);
        }
    }
    for (const SoundGroup& single : singleClips) {
        // Skipped before the name is registered, so an entry without a usable first clip does not
        // block a later one of the same name.
        if (single.clips.empty() || !single.clips.front()) {
            continue;
        }
        const Engine::Handle<Engine::AudioClip>& clip = single.clips.front();
        // A clip's own name is that of its file, "Sounds/Chop.sound" being "Chop".
        std::string key =
            single.groupName.empty() ? std::filesystem::path(clip->Path()).stem().string() : single.groupName;
        singleClipDictionary.try_emplace(std::move(key), clip);
    }
}

} // namespace ResourceCollectionDemo
