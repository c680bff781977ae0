/*
 * Recomputes every stone's angle from the current loadout at the start and again on each equip,
 * unequip or day change. Stones are placed together in one pass, which restarts their angles and
 * so restores equal gaps. The claw takes no place on the ring.
 */
#include "Scripts/Core/Combat/Orbits/StonePlaceholderOrbitController.h"

#include "Scripts/Base/Services/WeaponLoadoutService.h"

namespace Duskar::Core::Combat {

using Telvo::Project::Base::WeaponLoadoutService;

void StonePlaceholderOrbitController::OnStart() {
    _weaponLoadoutService = &ServiceLocator::Find<WeaponLoadoutService>();
    SetupStoneOrbits();
    _weaponLoadoutService->WeaponUnEquipped.Subscribe(*this, [this](int) { SetupStoneOrbits(); });
    _weaponLoadoutService->WeaponEquipped.Subscribe(*this, [this](int) { SetupStoneOrbits(); });
    Telvo::Gameplay::DayNightCycleService::IsDay().Subscribe(*this, [this](bool) { SetupStoneOrbits(); });
}

void StonePlaceholderOrbitController::SetupStoneOrbits() {
    const auto& equipped = _weaponLoadoutService->EquippedWeapons();
    int stones = 0;
    for (const auto& [slot, weaponId] : equipped) {
        stones += slot != PlayerWeaponSlot::Claw ? 1 : 0;
    }
    // Three stones give 120, so they stand at 0, 120 and 240 degrees; a single stone stands at 0.
    const int spacing = stones == 2 ? 180 : stones == 3 ? 120 : stones == 4 ? 90 : 0;
    int index = 0;
    for (const auto& [slot, weaponId] : equipped) {
        if (slot == PlayerWeaponSlot::Claw) {
            continue;
        }
        for (const auto& pair : stonesOrbit) {
            const auto& orbit = pair.GetActiveOne();
            // Only the orbit that is active now is matched, and the first one for the slot ends
            // the search.
            if (orbit && orbit->slot == slot) {
                orbit->SetAngleOffset(static_cast<float>(spacing * index));
                break;
            }
        }
        // Counts the stone even if no orbit matched, so the others keep their places.
        ++index;
    }
}

} // namespace Duskar::Core::Combat
