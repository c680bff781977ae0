/*
 * Turns sprite files and font atlases into GL textures and keeps them for later calls. A sprite is
 * decoded, premultiplied and uploaded with all its smaller levels, under a key of its path and
 * wrapping. A font's atlas has a single level and is uploaded again when the font's revision
 * changes.
 */
#include "Desktop/Rendering/TextureCache.h"

#include "Engine/Core/Log.h"

#include <stb_image.h>

namespace Desktop {
namespace {

constexpr int Channels = 4;

/// In place; gives the new size.
Gl::Size Halve(std::uint8_t* pixels, Gl::Size size) {
    // Rounds down but never below 1, as GL expects of the next level: 6 x 4 gives 3 x 2, then 1 x
    // 1.
    const Gl::Size half = glm::max(size / 2, 1);
    const std::ptrdiff_t row = std::ptrdiff_t{size.x} * Channels;
    // A side of 1 has no neighbour, so the same pixel is counted twice instead of reading past the
    // end.
    const std::ptrdiff_t right = size.x > 1 ? Channels : 0;
    const std::ptrdiff_t below = size.y > 1 ? row : 0;
    // Writing never overtakes reading, since each new pixel comes from the same place or further
    // on; that is what lets this work in place.
    std::uint8_t* to = pixels;
    for (std::ptrdiff_t y = 0; y < half.y; ++y) {
        for (std::ptrdiff_t x = 0; x < half.x; ++x) {
            const std::uint8_t* from = pixels + 2 * y * row + 2 * x * Channels;
            for (int channel = 0; channel < Channels; ++channel, ++from) {
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

/// It uses the pixels up.
Gl::Texture Upload(std::uint8_t* pixels, Gl::Size size, TextureCache::Wrap wrap) {
    Gl::Texture texture;
    Gl::BindTexture(0, texture);
    // Not glGenerateMipmap: software GL compiles shaders for that, at whatever moment it is first called.
    for (GLint level = 0;; ++level) {
        // The levels must go down to 1 x 1, as a mipmap filter needs the whole chain for the
        // texture to be complete.
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        if (size == Gl::Size(1)) {
            break;
        }
        size = Halve(pixels, size);
    }
    // Blending between two levels would double what every pixel costs in software.
    Gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, wrap == TextureCache::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

// Done before the levels are made, or the hidden colours of clear pixels would bleed into the
// smaller ones. The 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255, which is
// 100.
void Premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += Channels) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            pixels[pixel + channel] =
                static_cast<std::uint8_t>((pixels[pixel + channel] * pixels[pixel + 3] + 127) / 255);
        }
    }
}

std::optional<Gl::Texture> Load(const Engine::Sprite& sprite, TextureCache::Wrap wrap) {
    Gl::Size size;
    const std::unique_ptr<std::uint8_t, void (*)(void*)> pixels(
        stbi_load(sprite.File().c_str(), &size.x, &size.y, nullptr, Channels), stbi_image_free);
    if (!pixels) {
        Engine::Log::Error("[Renderer]: {} can't be read: {}", sprite.File().native(), stbi_failure_reason());
        return std::nullopt;
    }
    Premultiply({pixels.get(), static_cast<std::size_t>(size.x * size.y) * Channels});
    return Upload(pixels.get(), size, wrap);
}

} // namespace

GLuint TextureCache::Of(const Engine::Sprite* sprite, Wrap wrap) {
    // Wrapping is a state of the texture itself, so one picture used both ways is uploaded twice.
    const std::pair key(sprite != nullptr ? sprite->Path() : "", wrap);
    auto known = _sprites.find(key);
    if (known == _sprites.end()) {
        auto texture = sprite != nullptr ? Load(*sprite, wrap) : std::nullopt;
        // A failed load is stored as white too, so the file isn't tried again on every call.
        known = _sprites.emplace(key, texture ? std::move(*texture) : MakeWhite({4, 4}, wrap)).first;
    }
    return known->second;
}

GLuint TextureCache::Of(const Engine::Font& font) {
    Atlas& atlas = _atlases[font.Path()];
    // Stores the new revision while comparing the old one: an entry left at 3 is uploaded anew
    // once the font has reached 4, and then not again until the next change.
    if (std::exchange(atlas.revision, font.Revision()) != font.Revision()) {
        atlas.texture = MakeAtlas(font.Atlas());
    }
    return atlas.texture;
}

Gl::Texture TextureCache::MakeWhite(Gl::Size size, Wrap wrap) {
    return Upload(std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * Channels, 255).data(), size,
                  wrap);
}

// An empty span gives a null pointer, with which GL reserves the space and leaves its content
// undefined.
Gl::Texture TextureCache::MakeAtlas(std::span<const std::uint8_t> pixels) {
    Gl::Texture texture;
    Gl::BindTexture(0, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Engine::Font::AtlasSize, Engine::Font::AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace Desktop
