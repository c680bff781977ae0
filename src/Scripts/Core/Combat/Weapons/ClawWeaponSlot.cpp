/*
 * Runs a claw attack along two paths that start together. PlayAttackAnimation switches the claw
 * animation on, waits out the lock time, switches it off and lets the cooldown count. Meanwhile
 * the clip's events reach OnSwing for the sound and OnHitMoment for the slashes and the hit. The
 * day or night phase selects the animation data, slash size and anchor.
 */
#include "Scripts/Core/Combat/Weapons/ClawWeaponSlot.h"

#include "Engine/Core/Random.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/CoreGameParticlesService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Models/ColorPalletUtils.h"

#include <algorithm>
#include <cmath>

namespace Duskar::Core::Combat {

using Telvo::Gameplay::DayNightCycleService;
using Telvo::Project::Base::WeaponLoadoutService;

void ClawWeaponSlot::DeclareFields(Engine::Fields<ClawWeaponSlot>& fields) {
    fields.Inherit<PlayerWeaponSlotPresenterBase>()
        .Add("hitSfx", &ClawWeaponSlot::hitSfx)
        .Add("slashParticlesDataProvider", &ClawWeaponSlot::slashParticlesDataProvider)
        .Add("animationDataProvider", &ClawWeaponSlot::animationDataProvider)
        .Add("slashEffectPositionProvider", &ClawWeaponSlot::slashEffectPositionProvider);
}

// The absolute difference allows either side to be longer: a clip of 1.5 s at speed 1 gives 1000
// ms with a cooldown of 0.5 s and also with one of 2.5 s. Equal lengths give no lock.
int ClawWeaponSlot::LockMilliseconds(float duration, float clipSpeed, float weaponCoolDown) {
    return Engine::RoundToInt(std::abs(duration * clipSpeed - weaponCoolDown) * 1000);
}

void ClawWeaponSlot::OnStart() {
    _coreGameParticles = &ServiceLocator::Find<Telvo::Gameplay::CoreGameParticlesService>();
    _hitSfxOptions = Engine::PlayOptions{.volume = 0.7F};
    // Without a hero the controller stays null, and attacks then skip the animation state but
    // still wait and unlock.
    if (const auto hero = Engine::FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Engine::Inactive::Include)) {
        _animationStatesController = &hero->AnimationStatesController();
    }
    // The flag itself is ignored, since the provider picks the active entry.
    DayNightCycleService::IsDay().Subscribe(*this,
                                            [this](bool) { _animationData = animationDataProvider.GetActiveOne(); });
    ServiceLocator::Find<WeaponLoadoutService>().WeaponEquipped.Subscribe(*this, [this](int) { RefreshCoolDown(); });
    RefreshCoolDown();
}

// Keeps a copy of the claw's cooldown, taken at the start and at each equip event. With no claw
// equipped, or no data for it, the previous value stays.
void ClawWeaponSlot::RefreshCoolDown() {
    const auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    if (const int* claw = loadout.EquippedWeapons().Find(PlayerWeaponSlot::Claw)) {
        if (const WeaponDataController* weapon = loadout.GetWeaponData(*claw)) {
            _weaponCoolDown = weapon->WeaponCooldown();
        }
    }
}

Engine::Task<> ClawWeaponSlot::PlayAttackAnimation(Engine::Handle<Engine::Transform> /*targetPoint*/,
                                                   std::function<void()> onHit,
                                                   std::function<void()> onAllowedToCountForCooldown) {
    // Stored because the clip's event calls it later, outside this coroutine. The next attack
    // replaces it.
    _onHitAction = std::move(onHit);
    // Each body's receiver carries each handler once, and keeps it when the phase changes.
    if (auto& receiver = _animationData.animationEventController;
        receiver && std::ranges::find(_subscribedReceivers, receiver.Id()) == _subscribedReceivers.end()) {
        _subscribedReceivers.push_back(receiver.Id());
        receiver->OnMeleeAttackMoment.Subscribe(*this, [this](int number) { OnHitMoment(number); });
        receiver->OnStartingMeleeAttackEvt.Subscribe(*this, [this](int number) { OnSwing(number); });
    }
    if (_animationStatesController != nullptr) {
        _animationStatesController->SetClawAttackState(true);
    }
    // The lock time is worked out before the wait begins, so a phase change or an equip during the
    // wait does not alter it.
    co_await Engine::Milliseconds(LockMilliseconds(_animationData.duration, _animationData.clipSpeed, _weaponCoolDown));
    if (_animationStatesController != nullptr) {
        _animationStatesController->SetClawAttackState(false);
    }
    onAllowedToCountForCooldown();
}

void ClawWeaponSlot::OnSwing(int /*attackNumber*/) {
    // The pitch varies from 0.8 to 1.2 around the normal one; the volume keeps its value from
    // OnStart.
    _hitSfxOptions.pitch = 1 + Engine::Random::Range(-0.2F, 0.2F);
    Engine::Sounds().Play(hitSfx, _hitSfxOptions);
}

void ClawWeaponSlot::OnHitMoment(int attackNumber) {
    // The hit is passed on even when no slash is shown, as with an attack number above 2.
    ShowSlashes(attackNumber);
    if (_onHitAction) {
        _onHitAction();
    }
}

void ClawWeaponSlot::ShowSlashes(int attackNumber) {
    const auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    const int* claw = loadout.EquippedWeapons().Find(PlayerWeaponSlot::Claw);
    const WeaponDataController* weapon = claw != nullptr ? loadout.GetWeaponData(*claw) : nullptr;
    if (weapon == nullptr) {
        return;
    }
    // Each angle yields one slash: attack 0 tilts it by -20 degrees, attack 1 by 20, and attack 2
    // crosses both.
    std::vector<float> angles;
    switch (attackNumber) {
    case 0:
        angles = {-20};
        break;
    case 1:
        angles = {20};
        break;
    case 2:
        angles = {20, -20};
        break;
    default:
        return;
    }
    const float size = slashParticlesDataProvider.GetActiveOne().sizeMultiplier;
    const Engine::Handle<Engine::Transform>& anchor = slashEffectPositionProvider.GetActiveOne();
    std::vector<Engine::Handle<Engine::ParticleSystem>> slashes;
    for (const float angle : angles) {
        // A pooled effect may carry values from earlier use, so rotation, scale and colour are set
        // each time. Without an anchor the position is left as it was.
        Engine::Handle<Engine::ParticleSystem> slash = _coreGameParticles->ClawSlashPool().Get();
        Engine::Transform& placement = slash->GetTransform();
        if (anchor) {
            placement.SetPosition(anchor->Position());
        }
        placement.SetRotation(Engine::FromEuler({0, 0, angle}));
        placement.SetLocalScale(Engine::Vec3(size));
        slashes.push_back(slash);
    }
    const Engine::Color color = Telvo::Configs::ColorPalletUtils::GetColor(weapon->WeaponConfig().damageType);
    for (const auto& slash : slashes) {
        Engine::Gradient gradient = slash->colorOverLifetime;
        // Only the second colour key takes the damage colour; a gradient with fewer than two keys
        // keeps its own colours.
        if (gradient.colorKeys.size() >= 2) {
            gradient.colorKeys[1].color = color;
        }
        slash->colorOverLifetime = gradient;
        Telvo::Gameplay::CoreGameParticlesService::PlayWithChildren(*slash);
    }
}

} // namespace Duskar::Core::Combat
