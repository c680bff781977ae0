#pragma once

#include "Desktop/Rendering/GlRenderer.h"
#include "Desktop/Window.h"
#include "Engine/Math/Vectors.h"

#include <vector>

namespace Testing {

/// What was drawn, in rows from the bottom.
struct Screenshot {
    /// Each channel from 0 to 1. The point is in pixels from the bottom left.
    Engine::Vec3 At(const Engine::Vec2& point) const;

    glm::ivec2 size;
    std::vector<std::uint8_t> rgba;
};

/// The real window and renderer, at 540 by 960, where nobody can see them. Give `window` to a harness as its shell.
class Screen {
public:
    Screen();

    /// Draws the running launch, and waits until every pixel is done.
    void Draw();
    /// Throws when OpenGL has reported an error.
    Screenshot Shoot();

    Desktop::Window window;
    Desktop::GlRenderer renderer;
};

} // namespace Testing
