#pragma once

#include "Engine/Content/Asset.h"

#include <filesystem>

namespace Engine {

/// A sound: a score (.abc) or a recipe (.sound) of the content, which the build turns into samples.
class AudioClip : public Asset {
public:
    std::filesystem::path File() const;
};

} // namespace Engine
