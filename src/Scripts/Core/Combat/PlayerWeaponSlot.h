#pragma once

namespace Duskar::Core::Combat {

/// The hero's five weapon slots: one claw and four floating stones. Wherever slots are visited in turn, it is in this
/// order.
enum class PlayerWeaponSlot { Claw = 0, Right = 1, Left = 2, MiddleRight = 3, MiddleLeft = 4 };

} // namespace Duskar::Core::Combat
