#pragma once

#include "Scripts/UI/HudFloatingIndicator.h"

namespace Duskar::UI {

/// A floating indicator on a canvas of its own in the world. Each time it is enabled it turns to face the way the
/// main camera looks, so that a number taken from the pool reads straight on wherever it appears.
class WorldPosFloatingIndicator final : public HudFloatingIndicator {
private:
    void OnEnable() override;
};

} // namespace Duskar::UI
