#pragma once

#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"

namespace Duskar::Core::Combat {

/// An enemy that only stands and takes hits: a chest, a rune that guards a gate, a sleeping beast. Enemies that fight
/// back build on it.
class PassiveMapEntity : public PassiveEnemyPresenterBase {};

} // namespace Duskar::Core::Combat
