#pragma once

#include "Engine/Routines/Task.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Core/Combat/PlayerWeaponSlot.h"

#include <functional>

namespace Duskar::Core::Combat {

/// What shows one of the hero's weapon slots and plays its attacks. The weapons controller starts an attack and does
/// not wait for it; the presenter calls `onHit` at each hit moment and `onAllowedToCountForCooldown` once the slot may
/// count its cooldown again, neither before `PlayAttackAnimation` has returned its task.
class PlayerWeaponSlotPresenterBase : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<PlayerWeaponSlotPresenterBase>& fields) {
        fields.Add("slot", &PlayerWeaponSlotPresenterBase::slot);
    }

    /// When a weapon enters the slot while it was empty.
    virtual void Setup(int /*weaponId*/) {}
    /// The target point may be destroyed while the attack runs.
    virtual Engine::Task<> PlayAttackAnimation(Engine::Handle<Engine::Transform> targetPoint,
                                               std::function<void()> onHit,
                                               std::function<void()> onAllowedToCountForCooldown) = 0;

    PlayerWeaponSlot slot = PlayerWeaponSlot::Claw;
};

} // namespace Duskar::Core::Combat
