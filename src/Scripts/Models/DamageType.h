/*
 * Numbers the damage types, with 0 for none set.
 */
#pragma once

namespace Duskar::Configs {

enum class DamageType { Undefined = 0, Blood = 1, Wild = 2, Astral = 3 };

} // namespace Duskar::Configs
