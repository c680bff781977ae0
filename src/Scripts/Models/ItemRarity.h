/*
 * Numbers the item rarities, with Common as the zero value.
 */
#pragma once

namespace Telvo::Configs {

enum class ItemRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

} // namespace Telvo::Configs
