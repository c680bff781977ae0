#pragma once

#include "Engine/Content/Asset.h"

namespace Engine {

/// A picture: an SVG file of the content, which the build turns into pixels.
class Sprite : public Asset {};

} // namespace Engine
