/*
 * Reads a weapon's damage and cooldown from the shared configuration by its current level, so
 * neither is stored here and an upgrade shows at the next call. Setup must come first, since the
 * getters dereference its handles.
 */
#include "Scripts/Core/Combat/WeaponDataController.h"

#include "Engine/Math/Numbers.h"

namespace Duskar::Core::Combat {

WeaponDataController& WeaponDataController::Setup(Engine::Handle<Configs::WeaponsConfigsMaster> weaponsConfigsMaster,
                                                  Engine::Handle<Configs::WeaponConfig> weaponConfig, int level) {
    _weaponsConfigsMaster = weaponsConfigsMaster;
    _weaponConfig = weaponConfig;
    _level.Set(level);
    // Comes after the level is set, because the cooldown is looked up by level.
    ResetCooldown();
    return *this;
}

void WeaponDataController::ResetCooldown() {
    CooldownTimer = WeaponCooldown();
}

float WeaponDataController::WeaponCooldown() const {
    return _weaponsConfigsMaster->GetStatForLevel(*_weaponConfig, _level.Value()).cooldown;
}

float WeaponDataController::GetDamage(int level) const {
    return _weaponsConfigsMaster->GetStatForLevel(*_weaponConfig, level == -1 ? _level.Value() : level).damage;
}

StatModifierData WeaponDataController::GetStatModifiers() const {
    return {StatType::Damage, GetDamage(-1), StatValueEffectType::Flat, _weaponConfig->damageType};
}

void WeaponDataController::LevelUp(int howMuch) {
    // Added in 64 bits and then clamped, so a level at the int maximum stays there. A running
    // CooldownTimer is left as it is.
    _level.Set(Engine::SaturateToInt(std::int64_t{_level.Value()} + howMuch));
}

} // namespace Duskar::Core::Combat
