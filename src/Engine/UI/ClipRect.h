#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Nothing below this object is drawn or touched outside its rectangle, taken upright on the screen.
struct ClipRect final : Component {};

} // namespace Engine
