#pragma once

#include "Scripts/Meta/AutoDisableInfoPopup.h"

namespace Telvo::Meta {

/// Explains the floating stones once, when the first of them has joined the hero. Its words and pictures are in its
/// template; like every short explanation it closes itself.
class FirstRelicUnlockedInfoPopup final : public AutoDisableInfoPopup {};

} // namespace Telvo::Meta
