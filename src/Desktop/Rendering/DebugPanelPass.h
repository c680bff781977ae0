#pragma once

#include "Desktop/Rendering/Gl.h"

struct ImDrawData;

namespace Desktop {

class DebugPanel;

/// Draws the debug panel's lists over everything, with the panel's own font picture and clip rectangles.
class DebugPanelPass {
public:
    DebugPanelPass();

    /// Nothing while the panel is closed.
    void Draw(const DebugPanel& panel, Gl::Size size);

private:
    Gl::Program _program;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    Gl::Texture _font;
    bool _hasFont = false;
};

} // namespace Desktop
