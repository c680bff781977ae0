#pragma once

#include "Engine/Content/Asset.h"

#include <filesystem>

namespace Engine {

/// A picture: an SVG file of the content, which the build turns into as many pixels as the file's width and height.
class Sprite : public Asset {
public:
    std::filesystem::path File() const;
    /// In pixels. Throws when the built picture is missing.
    Vec2 Size() const;

private:
    mutable std::optional<Vec2> _size;
};

} // namespace Engine
