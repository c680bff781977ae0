#pragma once

#include "Desktop/Rendering/TextureCache.h"
#include "Engine/UI/UiPicture.h"

namespace Desktop {

/// Draws the interface over whatever is on the screen, or into a layer of its own that is laid over the world later.
class UiPass {
public:
    explicit UiPass(TextureCache& textures);

    void Draw(const Engine::UiPicture& picture, Gl::Size size);
    /// Clears `layer` first. Its colours come premultiplied, and its alpha is how much the interface covers.
    void DrawLayer(const Engine::UiPicture& picture, Gl::Target& layer, Gl::Size size);
    /// Draws once with every kind of texture, on the screen and into `layer`.
    void WarmUp(Gl::Size size, Gl::Target& layer);

private:
    static void AimAtScreen(Gl::Size size);
    static void AimAt(Gl::Target& layer, Gl::Size size);
    void Begin(std::span<const Engine::UiPicture::Vertex> vertices);
    void DrawBatches(const Engine::UiPicture& picture);

    TextureCache& _textures;
    Gl::Program _images;
    Gl::Program _glyphs;
    Gl::Buffer _vertices;
};

} // namespace Desktop
