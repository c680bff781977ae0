#pragma once

#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// Explains what changes at night, shortly after the first nightfall. Its words and pictures are in its template; it
/// only opens and closes.
class FirstNightInfoPopup final : public Orvane::UIManagement::AnimatedPopupWindow {};

} // namespace Telvo::Meta
