#pragma once

#include "Scripts/Models/WeaponConfig.h"

namespace Duskar::Configs {

/// Every weapon, and the few numbers from which each one's damage and cooldown at any level follow.
class WeaponsConfigsMaster : public Engine::Asset {
public:
    /// A category's cooldown in seconds, and its factor for each damage type.
    struct CoolDownData {
        static void DeclareFields(Engine::Fields<CoolDownData>& fields);

        int baseValue = 0;
        float bloodMult = 0;
        float wildMult = 0;
        float astralMult = 0;
    };

    struct WeaponStats {
        float damage = 0;
        /// In seconds.
        float cooldown = 0;
    };

    static void DeclareFields(Engine::Fields<WeaponsConfigsMaster>& fields);

    /// The first weapon with this id. When there is none it logs an error and gives an empty handle.
    Engine::Handle<WeaponConfig> TryGetConfig(int id) const;
    /// Damage grows exponentially with the level; the cooldown stays.
    WeaponStats GetStatForLevel(const WeaponConfig& c, int level) const;

    std::vector<Engine::Handle<WeaponConfig>> weaponConfigs;
    int baseDamage = 0;
    // The growth of damage with each level.
    float bloodDmgMultiplier = 0;
    float wildDmgMultiplier = 0;
    float astralDmgMultiplier = 0;
    CoolDownData clawCooldownData;
    CoolDownData floatingsCooldownData;
    // The damage factor of each rarity.
    float commonMult = 0;
    float rareMult = 0;
    float epicMult = 0;
    float lgndryMult = 0;

private:
    float RarityFactor(Telvo::Configs::ItemRarity rarity) const;
};

} // namespace Duskar::Configs
