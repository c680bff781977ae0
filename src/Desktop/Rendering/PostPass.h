#pragma once

#include "Desktop/Rendering/Gl.h"
#include "Engine/Rendering/PostProcessVolume.h"

namespace Desktop {

/// Brings the picture of the world to the screen: smooths its edges and applies the effects.
/// Bloom is made at a quarter of the size; all the rest is one pass.
class PostPass {
public:
    PostPass();

    void Draw(const Gl::Target& world, const Engine::PostSettings& settings, Gl::Size size);

private:
    void MakeBloom(const Gl::Target& world, Gl::Size size);

    Gl::Program _extractAcross;
    Gl::Program _blurDown;
    Gl::Program _finish;
    Gl::Target _bloom;
    Gl::Target _halfBlurred;
};

} // namespace Desktop
