#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays a clip whenever it becomes live. A looping one stops with the emitter; any other plays to its end.
class SoundEmitter final : public Component {
public:
    static void DeclareFields(Fields<SoundEmitter>& fields) {
        fields.Add("clip", &SoundEmitter::clip).Add("options", &SoundEmitter::options);
    }

private:
    void OnEnable() override { _source = Sounds().Play(clip, options); }
    void OnDisable() override {
        if (options.loop) {
            Sounds().Stop(_source);
        }
    }

    Handle<AudioClip> clip;
    PlayOptions options;
    SoundManager::Source _source = 0;
};

} // namespace Engine
