/*
 * Numbers the kinds of enemy that key the balance tables.
 */
#pragma once

namespace Duskar::Configs {

enum class EnemyType { Passive = 0, Small = 1, Elite = 2, Boss = 3, Chest = 4 };

} // namespace Duskar::Configs
