#pragma once

#include "Engine/Content/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

#include <map>

namespace ResourceCollectionDemo {

/// Sounds under one name: a group plays one of them at random, a single clip its first.
struct SoundGroup {
    static void DeclareFields(Engine::Fields<SoundGroup>& fields) {
        fields.Add("groupName", &SoundGroup::groupName).Add("clips", &SoundGroup::clips);
    }

    /// Empty when there are no clips.
    Engine::Handle<Engine::AudioClip> GetRandomClip() const;

    std::string groupName;
    std::vector<Engine::Handle<Engine::AudioClip>> clips;
};

/// The demo's sounds by name. The first entry of a name wins; a second library removes itself.
class AudioLibrary : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<AudioLibrary>& fields) {
        fields.Add("soundGroups", &AudioLibrary::soundGroups).Add("singleClips", &AudioLibrary::singleClips);
    }

    static AudioLibrary* Instance() { return SceneInstance<AudioLibrary>::Get(); }

    /// Empty when there is no such group, or it has no clips.
    Engine::Handle<Engine::AudioClip> GetRandomClipFromGroup(const std::string& groupName) const;
    /// Empty when there is none.
    Engine::Handle<Engine::AudioClip> GetClip(const std::string& clipName) const;

    std::vector<SoundGroup> soundGroups;
    /// Only the first clip of each counts; one without a name goes by its clip's file name.
    std::vector<SoundGroup> singleClips;

private:
    void OnCreate() override;
    void OnDestroy() override { SceneInstance<AudioLibrary>::Forget(*this); }

    std::map<std::string, const SoundGroup*, std::less<>> soundGroupDictionary;
    std::map<std::string, Engine::Handle<Engine::AudioClip>, std::less<>> singleClipDictionary;
};

} // namespace ResourceCollectionDemo
