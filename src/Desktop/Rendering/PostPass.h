#pragma once

#include "Desktop/Rendering/Gl.h"
#include "Engine/Rendering/PostProcessVolume.h"

namespace Desktop {

/// Brings the picture of the world to the screen: smooths its edges, applies the effects and lays the interface over
/// it. Bloom is made at a quarter of the size; all the rest is one pass.
class PostPass {
public:
    PostPass();

    /// `overlay` is of the screen's size, with its colours premultiplied.
    void Draw(const Gl::Target& world, const Gl::Target& overlay, const Engine::PostSettings& settings, Gl::Size size);

private:
    void MakeBloom(const Gl::Target& world, Gl::Size size);

    Gl::Program _extractAcross;
    Gl::Program _blurDown;
    Gl::Program _finish;
    Gl::Target _bloom;
    Gl::Target _halfBlurred;
};

} // namespace Desktop
