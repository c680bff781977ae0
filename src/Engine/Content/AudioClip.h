#pragma once

#include "Engine/Content/Asset.h"

namespace Engine {

/// A sound: a score (.abc) or a recipe (.sound) of the content, which the build turns into samples.
class AudioClip : public Asset {};

} // namespace Engine
