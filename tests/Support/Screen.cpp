/*
 * Draws into a window on SDL's offscreen driver and reads the pixels back for a test to look at.
 */
#include "Support/Screen.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <stdexcept>

namespace Testing {
namespace {

Desktop::Window OpenUnseenWindow() {
    // Must be set before the window is made, as SDL picks its driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {"Test", "1.2.3"};
}

} // namespace

Engine::Vec3 Screenshot::At(const Engine::Vec2& point) const {
    const glm::ivec2 pixel(point);
    // Four bytes a pixel, row by row: at width 540, point (10, 2) is pixel 1090 and starts at byte
    // 4360.
    const auto first = 4 * static_cast<std::size_t>(pixel.y * size.x + pixel.x);
    return Engine::Vec3(rgba.at(first), rgba.at(first + 1), rgba.at(first + 2)) / 255.0f;
}

Screen::Screen() : window(OpenUnseenWindow()) {}

void Screen::Draw() {
    renderer.Draw();
    glFinish();
}

Screenshot Screen::Shoot() {
    Draw();
    Screenshot shot{window.ScreenSize(), {}};
    shot.rgba.resize(4 * static_cast<std::size_t>(shot.size.x * shot.size.y));
    glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error("OpenGL reports error " + std::to_string(error));
    }
    return shot;
}

} // namespace Testing
