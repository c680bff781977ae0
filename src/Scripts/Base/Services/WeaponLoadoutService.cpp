/*
 * Holds the weapons that the hero owns and the slots they are equipped in. At start-up the stored
 * record is turned into one controller per weapon that the configuration table knows; afterwards
 * the controllers are the source of truth for ownership and levels, while the slots live directly
 * in the record. Collecting and equipping change these, raise the events and end in SaveData,
 * which rebuilds the weapon list from the controllers before storing it.
 */
#include "Scripts/Base/Services/WeaponLoadoutService.h"

#include "Engine/Core/Log.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"
#include "Scripts/Models/ConfigurationsMaster.h"

#include <algorithm>

namespace Telvo::Project::Base {

using Duskar::Configs::MainCharacterWeaponCategory;
using Modules::PersistentData::IPersistentDataService;

void WeaponLoadoutService::PersistentData::UnlockedWeaponData::DeclareFields(
    Engine::Fields<UnlockedWeaponData>& fields) {
    fields.Add("weaponId", &UnlockedWeaponData::weaponId).Add("level", &UnlockedWeaponData::level);
}

void WeaponLoadoutService::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("unlockedWeapons", &PersistentData::unlockedWeapons)
        .Add("equippedWeapons", &PersistentData::equippedWeapons);
}

WeaponLoadoutService::EquippedMap WeaponLoadoutService::DefaultLoadout() {
    EquippedMap loadout;
    // Weapon 1 is the one that the constructor hands out on a first launch, so the two numbers
    // must agree.
    loadout[PlayerWeaponSlot::Claw] = 1;
    return loadout;
}

WeaponLoadoutService::WeaponLoadoutService()
    : _weaponsConfigsMaster(ServiceLocator::Find<Models::ConfigurationsMaster>().weaponsConfigs) {
    auto& store = ServiceLocator::Find<IPersistentDataService>();
    if (auto stored = store.TryLoad<PersistentData>(PKey)) {
        _persistentData = std::move(*stored);
        for (const auto& entry : _persistentData.unlockedWeapons) {
            if (const auto config = _weaponsConfigsMaster->TryGetConfig(entry.weaponId)) {
                AddWeapon(config, entry.level);
            } else {
                Engine::Log::Error("[WeaponLoadoutService]: weapon {0} is no longer in the table; kept in the record",
                                   entry.weaponId);
                // SaveData rebuilds the weapon list from the controllers, so an entry without one
                // has to be set aside here or the next save would drop it.
                _parkedWeapons.push_back(entry);
            }
        }
        // Slots are gathered first and erased afterwards, because erasing inside the loop would
        // invalidate the iterator it stands on. A slot that names a parked weapon is emptied too,
        // as that weapon has no controller. This clean-up reaches the store only with the next
        // save.
        std::vector<PlayerWeaponSlot> emptied;
        for (const auto& [slot, id] : _persistentData.equippedWeapons) {
            if (GetWeaponData(id) == nullptr) {
                emptied.push_back(slot);
            }
        }
        for (const PlayerWeaponSlot slot : emptied) {
            _persistentData.equippedWeapons.erase(slot);
        }
    } else {
        _persistentData = PersistentData();
        if (const auto first = _weaponsConfigsMaster->TryGetConfig(1)) {
            AddWeapon(first, 1);
        } else {
            // Without weapon 1 in the table nothing is owned, so no slot may name a weapon either.
            _persistentData.equippedWeapons.clear();
        }
        SaveData();
    }
}

// Each controller sits behind its own pointer, so references to it stay valid when the list grows.
WeaponLoadoutService::WeaponDataController&
WeaponLoadoutService::AddWeapon(Engine::Handle<Duskar::Configs::WeaponConfig> config, int level) {
    return _unlockedWeapons.emplace_back(std::make_unique<WeaponDataController>())
        ->Setup(_weaponsConfigsMaster, config, level);
}

// Finds only weapons with a controller; a parked one gives null, as an unknown id does.
WeaponLoadoutService::WeaponDataController* WeaponLoadoutService::GetWeaponData(int id) const {
    const auto found =
        std::ranges::find_if(_unlockedWeapons, [id](const auto& w) { return w->WeaponConfig().id == id; });
    return found != _unlockedWeapons.end() ? found->get() : nullptr;
}

// Weapons contribute to the Damage stat alone; any other stat gets 0. The sum takes the equipped
// weapons of the asked damage type: with two equipped stones of that type giving 10 and 15 and a
// claw of another type, the result is 25.
float WeaponLoadoutService::GetEquippedWeaponsStatsValue(Duskar::Core::Combat::StatType statType,
                                                         Duskar::Configs::DamageType damageType) const {
    if (statType != Duskar::Core::Combat::StatType::Damage) {
        return 0;
    }
    float sum = 0;
    for (const auto& weapon : _unlockedWeapons) {
        const auto& config = weapon->WeaponConfig();
        const bool equipped =
            std::ranges::any_of(EquippedWeapons(), [&](const auto& e) { return e.second == config.id; });
        if (config.damageType == damageType && equipped) {
            sum += weapon->GetDamage(-1);
        }
    }
    return sum;
}

// An id that the table lacks changes nothing and saves nothing. An owned weapon is levelled up,
// while a new one gets a controller and, if it is a floating stone and a stone slot is free, is
// equipped at once. With the stone slots full it is only owned, and the player's choice of stones
// stays as it is.
void WeaponLoadoutService::CollectNewWeapon(int id, int level) {
    const auto config = _weaponsConfigsMaster->TryGetConfig(id);
    if (!config) {
        return;
    }
    if (WeaponDataController* owned = GetWeaponData(id)) {
        Engine::Log::Info("Weapon Upgraded");
        owned->LevelUp(level);
        OpenUnlockedPopup(*owned, "<color=#FF8C00>Moon Relic</color>\nUpgraded");
    } else {
        Engine::Log::Info("New Weapon Unlocked");
        const WeaponDataController& weapon = AddWeapon(config, 1);
        OpenUnlockedPopup(weapon, "<color=#FF8C00>Moon Relic</color>\nUnlocked");
        if (config->category == MainCharacterWeaponCategory::FloatingStone && StoneSlotsPresent() < MaxEquippedStones) {
            EquipIntoFreeStoneSlot(id);
            WeaponEquipped.Raise(id);
        }
    }
    SaveData();
}

void WeaponLoadoutService::EquipWeapon(int weaponId) {
    const WeaponDataController* weapon = GetWeaponData(weaponId);
    if (weapon == nullptr) {
        Engine::Log::Error("[WeaponLoadoutService]: can't equip weapon {0}, which the hero doesn't own", weaponId);
        return;
    }
    auto& equipped = _persistentData.equippedWeapons;
    if (weapon->WeaponConfig().category == MainCharacterWeaponCategory::Claw) {
        equipped[PlayerWeaponSlot::Claw] = weaponId;
    } else if (StoneSlotsPresent() < MaxEquippedStones) {
        EquipIntoFreeStoneSlot(weaponId);
    } else {
        // With the stones full, the first stone slot that the map yields is given up. Its key is
        // copied because UnEquipWeapon erases the entry and leaves the iterator dangling.
        const auto first = std::ranges::find_if(equipped, [this](const auto& e) { return IsStoneSlot(e.first); });
        const PlayerWeaponSlot slot = first->first;
        // Raises WeaponUnEquipped and saves before the newcomer takes the slot, so listeners hear
        // of the old stone leaving before the new one arrives.
        UnEquipWeapon(first->second);
        equipped[slot] = weaponId;
    }
    WeaponEquipped.Raise(weaponId);
    SaveData();
}

// Does nothing for a weapon that is in no slot: no event and no save.
void WeaponLoadoutService::UnEquipWeapon(int weaponId) {
    auto& equipped = _persistentData.equippedWeapons;
    const auto found = std::ranges::find_if(equipped, [weaponId](const auto& e) { return e.second == weaponId; });
    if (found == equipped.end()) {
        return;
    }
    equipped.erase(found->first);
    WeaponUnEquipped.Raise(weaponId);
    SaveData();
}

// Counts occupied stone slots only, so the claw never uses up room for a stone.
int WeaponLoadoutService::StoneSlotsPresent() const {
    return static_cast<int>(
        std::ranges::count_if(EquippedWeapons(), [this](const auto& e) { return IsStoneSlot(e.first); }));
}

// Takes the first empty stone slot in the order of WeaponSlotValues. With none free it changes
// nothing, which is why callers test StoneSlotsPresent first.
void WeaponLoadoutService::EquipIntoFreeStoneSlot(int weaponId) {
    for (const PlayerWeaponSlot slot : WeaponSlotValues) {
        if (IsStoneSlot(slot) && !EquippedWeapons().contains(slot)) {
            _persistentData.equippedWeapons[slot] = weaponId;
            return;
        }
    }
}

void WeaponLoadoutService::OpenUnlockedPopup(const WeaponDataController& weapon, const std::string& title) const {
    // The weapon is the player's whatever becomes of the popup: a failure to show it must not keep the record unsaved.
    try {
        ServiceLocator::Find<Telvo::Base::PopupManager>().OpenPopUp<Telvo::Meta::WeaponUnlockedPopup>().Setup(weapon,
                                                                                                              title);
    } catch (const std::exception& error) {
        Engine::Log::Error("[WeaponLoadoutService]: the weapon unlocked popup could not be shown: {0}", error.what());
    }
}

// The list is rebuilt whole, so calling this repeatedly adds no duplicates. Three controllers and
// one parked entry always give four records, the parked one last with its stored level.
void WeaponLoadoutService::SaveData() {
    auto& record = _persistentData.unlockedWeapons;
    record.clear();
    for (const auto& weapon : _unlockedWeapons) {
        record.push_back({.weaponId = weapon->WeaponConfig().id, .level = weapon->Level().Value()});
    }
    record.insert(record.end(), _parkedWeapons.begin(), _parkedWeapons.end());
    ServiceLocator::Find<IPersistentDataService>().Save(PKey, _persistentData);
}

} // namespace Telvo::Project::Base
