#pragma once

#include "Desktop/Rendering/ShadowPass.h"
#include "Desktop/Rendering/TextureCache.h"
#include "Engine/Rendering/WorldPicture.h"

namespace Desktop {

/// Draws the lit and shadowed world into a picture of its own, whose alpha is the glow.
class WorldPass {
public:
    explicit WorldPass(TextureCache& textures);

    const Gl::Target& Draw(const Engine::WorldPicture& picture, Gl::Size size);
    /// Draws once with every kind of material.
    const Gl::Target& WarmUp(Gl::Size size);

private:
    void UploadFrame(const Engine::WorldPicture& picture, float windPhase);
    void Use(const Engine::Material& material, double seconds);

    TextureCache& _textures;
    MeshBatches _batches;
    ShadowPass _shadows;
    Gl::Program _plain;
    Gl::Program _textured;
    Gl::Program _unlit;
    Gl::Program _ground;
    Gl::Buffer _frame;
    Gl::Target _target{Gl::Target::Depth::Buffer};
};

} // namespace Desktop
