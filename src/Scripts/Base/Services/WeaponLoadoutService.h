#pragma once

#include "Scripts/Base/Services.h"
#include "Scripts/Core/Combat/PlayerWeaponSlot.h"
#include "Scripts/Core/Combat/WeaponDataController.h"
#include "Scripts/Utils/PlaceKeepingMap.h"

#include <array>
#include <memory>

namespace Telvo::Project::Base {

/// The weapons that the hero owns, with their levels, and which of them sit in its five slots: one claw and four
/// floating stones. It collects weapon rewards, equips and unequips on request, saves after every change and tells
/// of each equip and unequip.
///
/// Made once at start-up; it lives for the launch, and so do the weapons it hands out. A stored weapon that the table
/// no longer has is logged, left out of play and kept in the record with its level, so nothing is lost when content
/// changes; a stored slot that names a weapon not in play counts as empty.
class WeaponLoadoutService : public Engine::Object, public Service {
public:
    using PlayerWeaponSlot = Duskar::Core::Combat::PlayerWeaponSlot;
    using WeaponDataController = Duskar::Core::Combat::WeaponDataController;
    using EquippedMap = Ui::Utils::PlaceKeepingMap<PlayerWeaponSlot, int>;

    static constexpr int MaxEquippedStones = 4;

    WeaponLoadoutService();

    /// Raised with the weapon's id after it was put into a slot.
    Engine::Event<int> WeaponEquipped;
    /// Raised with the weapon's id after it was taken out of its slot.
    Engine::Event<int> WeaponUnEquipped;
    /// All five, in order.
    static constexpr std::array<PlayerWeaponSlot, 5> WeaponSlotValues{
        PlayerWeaponSlot::Claw, PlayerWeaponSlot::Right, PlayerWeaponSlot::Left, PlayerWeaponSlot::MiddleRight,
        PlayerWeaponSlot::MiddleLeft};
    /// In the order in which they were gained.
    const std::vector<std::unique_ptr<WeaponDataController>>& UnlockedWeapons() const { return _unlockedWeapons; }

    /// A slot is present only while it holds a weapon.
    const EquippedMap& EquippedWeapons() const { return _persistentData.equippedWeapons; }
    /// Null when the hero does not own it.
    WeaponDataController* GetWeaponData(int id) const;
    /// The summed damage of the equipped weapons of that damage type; 0 for any other stat.
    float GetEquippedWeaponsStatsValue(Duskar::Core::Combat::StatType statType,
                                       Duskar::Configs::DamageType damageType) const;
    /// A new weapon comes at level 1; one already owned rises by `level`. Either way the player is told.
    void CollectNewWeapon(int id, int level);
    /// Does nothing for a weapon that the hero does not own.
    void EquipWeapon(int weaponId);
    /// Does nothing for a weapon that no slot holds.
    void UnEquipWeapon(int weaponId);

private:
    static constexpr const char* PKey = "WeaponLoadoutService";

    struct PersistentData {
        struct UnlockedWeaponData {
            static void DeclareFields(Engine::Fields<UnlockedWeaponData>& fields);

            int weaponId = 0;
            int level = 0;
        };

        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        std::vector<UnlockedWeaponData> unlockedWeapons{{.weaponId = 1, .level = 1}};
        EquippedMap equippedWeapons = DefaultLoadout();
    };

    static EquippedMap DefaultLoadout();
    WeaponDataController& AddWeapon(Engine::Handle<Duskar::Configs::WeaponConfig> config, int level);
    bool IsStoneSlot(PlayerWeaponSlot slot) const { return slot != PlayerWeaponSlot::Claw; }
    int StoneSlotsPresent() const;
    /// Into the first free stone slot; there must be one.
    void EquipIntoFreeStoneSlot(int weaponId);
    void OpenUnlockedPopup(const WeaponDataController& weapon, const std::string& title) const;
    void SaveData();

    std::vector<std::unique_ptr<WeaponDataController>> _unlockedWeapons;
    /// Stored weapons that the table lacks, kept for the record.
    std::vector<PersistentData::UnlockedWeaponData> _parkedWeapons;
    PersistentData _persistentData;
    Engine::Handle<Duskar::Configs::WeaponsConfigsMaster> _weaponsConfigsMaster;
};

} // namespace Telvo::Project::Base
