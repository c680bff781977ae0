#pragma once

#include "Desktop/Rendering/TextureCache.h"
#include "Engine/UI/UiPicture.h"

namespace Desktop {

/// Draws the interface over whatever is on the screen.
class UiPass {
public:
    explicit UiPass(TextureCache& textures);

    void Draw(const Engine::UiPicture& picture, Gl::Size size);
    /// Draws once with every kind of texture.
    void WarmUp(Gl::Size size);

private:
    void Begin(std::span<const Engine::UiPicture::Vertex> vertices, Gl::Size size);

    TextureCache& _textures;
    Gl::Program _images;
    Gl::Program _glyphs;
    Gl::Buffer _vertices;
};

} // namespace Desktop
