#pragma once

#include <memory>

namespace Desktop {

class DebugPanel;

/// Draws the running launch into the window whose context is current: shadows, the world, the effects, the interface.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Without a camera the world is black.
    void Draw();
    /// Over black. It needs only two shaders, so it makes the quickest first picture.
    void DrawInterfaceAlone();
    /// Drivers compile a shader only when it first draws, for each state that it meets. This meets them all, so that
    /// play never waits for one. It leaves rubbish in the back buffer.
    void WarmUp();
    /// Over what is drawn, while it is open.
    void DrawDebugPanel(const DebugPanel& panel);

private:
    struct Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace Desktop
