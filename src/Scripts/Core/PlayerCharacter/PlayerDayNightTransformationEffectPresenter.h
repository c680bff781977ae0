#pragma once

#include "Engine/Content/AudioClip.h"
#include "Engine/Scene/SceneObject.h"

namespace Telvo::Gameplay {

/// Makes each change of phase heard and seen on the hero: a rooster at daybreak, a howl at nightfall, and the
/// transformation's effects for three seconds. It arms itself three seconds after the hero starts, and the phase that
/// is current then plays nothing.
class PlayerDayNightTransformationEffectPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<PlayerDayNightTransformationEffectPresenter>& fields);

private:
    void OnStart() override { Run(Arm()); }
    Engine::Task<> Arm();
    void OnPhase(bool isDay);
    /// Two changes less than three seconds apart overlap: the first one's end hides what the second showed.
    static Engine::Task<> ShowEffects(std::vector<Engine::Handle<Engine::SceneObject>> vfxs);

    std::vector<Engine::Handle<Engine::SceneObject>> vfxs;
    Engine::Handle<Engine::AudioClip> howl;
    Engine::Handle<Engine::AudioClip> rooster;
    bool _firstTime = true;
};

} // namespace Telvo::Gameplay
