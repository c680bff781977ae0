#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Scripts/Core/Combat/Weapons/PlayerWeaponSlotPresenterBase.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"
#include "Scripts/Core/PlayerCharacter/Animation/CharacterAnimationEventController.h"

namespace Telvo::Gameplay {
class CoreGameParticlesService;
namespace Animation {
class PlayerAnimationStatesController;
}
} // namespace Telvo::Gameplay

namespace Duskar::Core::Combat {

/// Presents the hero's claw. An attack plays the active body's claw clip, sounds the swing when the clip starts it,
/// shows one or two slashes in the claw's damage colour at each hit moment and passes the hit on, and unlocks the slot
/// after the difference between the clip's length and the weapon's cooldown.
///
/// Keep that difference longer than the time to the clip's hit moment, or a hero that runs on never lands a swing.
class ClawWeaponSlot final : public PlayerWeaponSlotPresenterBase {
public:
    struct AnimationData {
        static void DeclareFields(Engine::Fields<AnimationData>& fields) {
            fields.Add("animationEventController", &AnimationData::animationEventController)
                .Add("duration", &AnimationData::duration)
                .Add("clipSpeed", &AnimationData::clipSpeed);
        }

        Engine::Handle<Telvo::Gameplay::Animation::CharacterAnimationEventController> animationEventController;
        /// Of the body's claw clip, in seconds.
        float duration = 0;
        float clipSpeed = 1;
    };

    struct SlashParticlesData {
        static void DeclareFields(Engine::Fields<SlashParticlesData>& fields) {
            fields.Add("sizeMultiplier", &SlashParticlesData::sizeMultiplier);
        }

        float sizeMultiplier = 1;
    };

    static void DeclareFields(Engine::Fields<ClawWeaponSlot>& fields);

    Engine::Task<> PlayAttackAnimation(Engine::Handle<Engine::Transform> targetPoint, std::function<void()> onHit,
                                       std::function<void()> onAllowedToCountForCooldown) override;

    /// In milliseconds, rounded half to even.
    static int LockMilliseconds(float duration, float clipSpeed, float weaponCoolDown);

private:
    void OnStart() override;
    void OnSwing(int attackNumber);
    void OnHitMoment(int attackNumber);
    void ShowSlashes(int attackNumber);
    void RefreshCoolDown();

    Engine::Handle<Engine::AudioClip> hitSfx;
    Telvo::Gameplay::ThingProvider<SlashParticlesData> slashParticlesDataProvider;
    Telvo::Gameplay::ThingProvider<AnimationData> animationDataProvider;
    Telvo::Gameplay::ThingProvider<Engine::Handle<Engine::Transform>> slashEffectPositionProvider;

    Telvo::Gameplay::Animation::PlayerAnimationStatesController* _animationStatesController = nullptr;
    Telvo::Gameplay::CoreGameParticlesService* _coreGameParticles = nullptr;
    Engine::PlayOptions _hitSfxOptions;
    AnimationData _animationData;
    std::function<void()> _onHitAction;
    float _weaponCoolDown = 0;
    /// The receivers that carry this slot's handlers, each once.
    std::vector<Engine::ObjectId> _subscribedReceivers;
};

} // namespace Duskar::Core::Combat
