#pragma once

#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// Explains the blood hunt on the first night that has one. Its words and picture are in its template; it only opens
/// and closes.
class BloodHuntInfoPopup final : public Orvane::UIManagement::AnimatedPopupWindow {};

} // namespace Telvo::Meta
