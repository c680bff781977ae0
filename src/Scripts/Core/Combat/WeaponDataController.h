#pragma once

#include "Engine/Core/Observable.h"
#include "Scripts/Core/Combat/StatModifierData.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"

namespace Duskar::Core::Combat {

/// One weapon that the hero owns: its configuration, its level and its cooldown. It lives as long as the loadout, which
/// hands the same object to every caller, so the level's subscribers see each upgrade.
class WeaponDataController {
public:
    WeaponDataController& Setup(Engine::Handle<Configs::WeaponsConfigsMaster> weaponsConfigsMaster,
                                Engine::Handle<Configs::WeaponConfig> weaponConfig, int level);

    /// Seconds until its slot may attack again.
    float CooldownTimer = 0;
    const Engine::Observable<int>& Level() const { return _level; }
    const Configs::WeaponConfig& WeaponConfig() const { return *_weaponConfig; }

    /// To the cooldown at the current level.
    void ResetCooldown();
    float WeaponCooldown() const;
    /// -1 is the current level.
    float GetDamage(int level) const;
    /// The weapon's damage at its level, as a flat entry of its damage type.
    StatModifierData GetStatModifiers() const;
    void LevelUp(int howMuch);

private:
    Engine::Observable<int> _level{1};
    Engine::Handle<Configs::WeaponConfig> _weaponConfig;
    Engine::Handle<Configs::WeaponsConfigsMaster> _weaponsConfigsMaster;
};

} // namespace Duskar::Core::Combat
