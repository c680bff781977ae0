#pragma once

#include "Desktop/Rendering/Gl.h"
#include "Engine/Content/Sprite.h"
#include "Engine/UI/Font.h"

#include <map>

namespace Desktop {

/// The textures of sprites and fonts, each uploaded when it is first asked for. Colours are premultiplied.
class TextureCache {
public:
    enum class Wrap { Clamp, Repeat };

    /// Plain white for null, and for a picture that can't be read, which is logged once.
    GLuint Of(const Engine::Sprite* sprite, Wrap wrap);
    GLuint Of(const Engine::Font& font);

    /// As a sprite of that size would have.
    static Gl::Texture MakeWhite(Gl::Size size, Wrap wrap);
    static Gl::Texture MakeAtlas(std::span<const std::uint8_t> pixels);

private:
    struct Atlas {
        Gl::Texture texture;
        std::size_t revision = 0;
    };

    std::map<std::pair<std::string, Wrap>, Gl::Texture> _sprites;
    std::map<std::string, Atlas> _atlases;
};

} // namespace Desktop
