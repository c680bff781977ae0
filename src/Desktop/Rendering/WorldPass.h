#pragma once

#include "Desktop/Rendering/ShadowPass.h"
#include "Desktop/Rendering/TextureCache.h"
#include "Engine/Rendering/WorldPicture.h"

namespace Desktop {

/// Draws the lit and shadowed world into a picture of its own, whose alpha is the glow.
class WorldPass {
public:
    explicit WorldPass(TextureCache& textures);

    /// The first half of a picture. Software GL finishes the shadows on its own threads while the caller goes on.
    void DrawShadows(const Engine::WorldPicture& picture);
    /// The second half, after `DrawShadows` with the same picture.
    const Gl::Target& Draw(const Engine::WorldPicture& picture, Gl::Size size);
    /// Draws once with every kind of material.
    const Gl::Target& WarmUp(Gl::Size size);

private:
    /// Each lit program comes in these numbers of lamps, and a batch takes the first that holds the lamps reaching it:
    /// most of a scene is out of reach of every lamp, and much of the rest of all but one or two.
    static constexpr std::array<int, 3> LampCounts{0, 2, 4};
    using LitPrograms = std::array<Gl::Program, LampCounts.size()>;

    static LitPrograms MakeLitPrograms(Engine::Shading shading, bool isTextured);
    void UploadFrame(const Engine::WorldPicture& picture, float windPhase);
    void Use(const Engine::Material& material, std::uint8_t lamps, double seconds);
    /// `lamps` as `MeshBatches::Batch` has them, for a program in use that adds up `count`.
    void SetLamps(const Gl::Program& program, std::uint8_t lamps, int count) const;

    TextureCache& _textures;
    MeshBatches _batches;
    ShadowPass _shadows;
    LitPrograms _plain;
    LitPrograms _textured;
    Gl::Program _unlit;
    LitPrograms _ground;
    /// The picture's lamps as the programs take them.
    std::array<Engine::Vec4, Engine::WorldPicture::MostPointLights> _lampPlaces;
    std::array<Engine::Vec4, Engine::WorldPicture::MostPointLights> _lampLights;
    Gl::Buffer _frame;
    Gl::Target _target{Gl::Target::Depth::Buffer};
};

} // namespace Desktop
