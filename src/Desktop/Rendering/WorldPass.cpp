/*
 * Draws the world's meshes with sun, shadows, lamps and haze, in two steps that share the prepared
 * batches. DrawShadows sorts the draw list into batches and makes the shadow picture; Draw then
 * uploads the frame's values and the lamps, and walks the batches that are seen, changing program
 * and state only when the material or the lamps change. Each batch carries a mask of the lamps
 * that reach it, which decides the shader variant and which lamps are handed to it. WarmUp runs
 * the same path over a made-up scene.
 */
#include "Desktop/Rendering/WorldPass.h"

#include "Desktop/Rendering/WorldShaders.h"
#include "Engine/Core/Format.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace Desktop {

using namespace Engine;

namespace {

/// The shaders' "Frame" block.
struct FrameBlock {
    // Uploaded byte for byte, so the order must be that of the shader's block. With nothing but a
    // matrix and vectors of four, std140 adds no padding; a vector of three would need care.
    Mat4 worldToClip;
    Vec4 eyeAndWind;
    Vec4 towardSun;
    Vec4 sunLight;
    Vec4 ambientAndDarkness;
    Vec4 hazeColor;
    Vec4 hazeStartRateAndSlant;
    Vec4 groundToShadow;
};

Gl::Program MakeProgram(Shading shading, bool isTextured, int lamps) {
    const std::string prelude =
        Format("#define LIT {:d}\n#define TEXTURED {:d}\n#define GROUND {:d}\n#define LAMPS {}\n#define TALLEST_CASTER "
               "{:.1f}",
               shading != Shading::Unlit, isTextured, shading == Shading::Ground, lamps, ShadowPass::TallestCaster) +
        WorldShaders::Shared;
    Gl::Program program(prelude, std::string(MeshBatches::VertexInputs) + WorldShaders::Vertex, WorldShaders::Fragment,
                        {"picture", "shadows"});
    // Binding point 0 is where UploadFrame puts the buffer, so one upload serves every program.
    glUniformBlockBinding(program.Name(), glGetUniformBlockIndex(program.Name(), "Frame"), 0);
    return program;
}

/// Keeps what grows with time small, as a float would lose its fraction within hours.
float Wrapped(double value, double period) {
    return static_cast<float>(std::fmod(value, period));
}

float WindPhase(const WorldPicture& picture) {
    constexpr double WindRadiansPerSecond = 1.5;
    // Whole turns are dropped while the value is still a double: after an hour, 5400 radians
    // become about 2.74.
    return Wrapped(picture.seconds * WindRadiansPerSecond, 2 * std::numbers::pi);
}

/// The first of `counts` that holds the lamps.
std::size_t LampClass(std::span<const int> counts, std::uint8_t lamps) {
    // A mask of binary 1011 needs 3 lamps, so counts of 0, 2 and 4 give index 2. The counts must
    // ascend, and the last must hold every lamp, or the result would lie past the end.
    const int needed = std::popcount(lamps);
    return static_cast<std::size_t>(std::ranges::find_if(counts, [&](int count) { return count >= needed; }) -
                                    counts.begin());
}

} // namespace

WorldPass::LitPrograms WorldPass::MakeLitPrograms(Shading shading, bool isTextured) {
    // Ensures that LampClass finds a class even for a batch that all the lamps reach.
    static_assert(LampCounts.back() == WorldPicture::MostPointLights);
    return {MakeProgram(shading, isTextured, LampCounts[0]), MakeProgram(shading, isTextured, LampCounts[1]),
            MakeProgram(shading, isTextured, LampCounts[2])};
}

WorldPass::WorldPass(TextureCache& textures)
    : _textures(textures), _plain(MakeLitPrograms(Shading::Lit, false)), _textured(MakeLitPrograms(Shading::Lit, true)),
      _unlit(MakeProgram(Shading::Unlit, true, 0)), _ground(MakeLitPrograms(Shading::Ground, true)) {}

void WorldPass::DrawShadows(const WorldPicture& picture) {
    // Draw uses these batches as well and doesn't prepare them again, hence the need for the same
    // picture in both.
    _batches.Prepare(picture.drawList, picture.pointLights);
    glFrontFace(GL_CW);
    _shadows.Draw(picture.drawList, _batches, WindPhase(picture));
    glFlush();
}

const Gl::Target& WorldPass::Draw(const WorldPicture& picture, Gl::Size size) {
    // Must follow the shadows, whose place on the ground goes into the block.
    UploadFrame(picture, WindPhase(picture));
    glFrontFace(GL_CW);
    _target.Begin(size);
    // The last blended material may have left depth writing off, and then the clear below would
    // leave the old depth in place.
    glDepthMask(GL_TRUE);
    // Alpha is the glow, so the bare background has none.
    glClearColor(picture.hazeColor.r, picture.hazeColor.g, picture.hazeColor.b, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    Gl::EnableAttributes(10);
    // Unit 1 is for the shadows throughout the pass; Use binds the materials' pictures to unit 0.
    Gl::BindTexture(1, _shadows.Picture());
    const MeshBatches::Batch* last = nullptr;
    for (const MeshBatches::Batch& batch : _batches.Seen()) {
        if (last != nullptr && last->material->shading == Shading::Ground &&
            batch.material->shading != Shading::Ground) {
            // Software GL fills most of the picture with the ground on its own threads while the rest is handed over.
            // That costs the ground's pixels that the rest hides, but ends the picture sooner.
            glFlush();
        }
        // The lamps count too, as two batches of one material may need different programs or other
        // lamp values.
        if (last == nullptr || last->material != batch.material || last->lamps != batch.lamps) {
            Use(*batch.material, batch.lamps, picture.seconds);
        }
        last = &batch;
        _batches.Draw(batch);
    }
    return _target;
}

const Gl::Target& WorldPass::WarmUp(Gl::Size size) {
    Mesh triangle;
    triangle.Set(std::array{Vertex{{0, 1, 0}}, Vertex{{0, 1, 1}}, Vertex{{1, 1, 0}}}, std::array{0, 1, 2});
    WorldPicture picture;
    picture.drawList.Begin(View({0, 5, 0}, FromEuler({90, 0, 0}), Vec2(1), 10), -Up);

    // Batches hold their material by pointer, and a deque leaves its elements where they are as it
    // grows.
    std::deque<Material> materials;
    for (const Shading shading : {Shading::Lit, Shading::Unlit, Shading::Ground}) {
        for (const Blend blend : {Blend::Opaque, Blend::Alpha, Blend::Additive}) {
            materials.emplace_back().shading = shading;
            materials.back().blend = blend;
            picture.drawList.Add(triangle, materials.back(), Mat4());
        }
    }
    // As many lamps reaching the triangle as each lit program adds up.
    for (const int lamps : LampCounts) {
        // With 0, 2 and then 4 lamps in reach, the three rounds go through each class of lit
        // program.
        picture.pointLights.assign(static_cast<std::size_t>(lamps), {.position = {0, 1, 0}, .range = 5});
        DrawShadows(picture);
        Draw(picture, size);
    }

    // An opaque lit material with a texture, without needing a sprite to stand for one.
    for (const Gl::Program& program : _textured) {
        // This one has no texture, so Use sets the opaque state and picks a plain program, which
        // the next line replaces with the textured one.
        Use(materials.front(), 0, 0);
        program.Use();
        _batches.Draw(_batches.Seen().front());
    }
    return _target;
}

void WorldPass::UploadFrame(const WorldPicture& picture, float windPhase) {
    const View& view = picture.drawList.GetView();
    // Haze that starts at 40 with the view ending at 60 gives 0.05, so it is half thick at 50. The
    // lower bound avoids dividing by zero, or by less, when the haze starts at or beyond the end.
    const float hazeRate = 1 / std::max(view.Farthest() - picture.hazeStart, 0.001f);
    FrameBlock block{
        .worldToClip = view.WorldToClip(),
        .eyeAndWind = {view.Position(), windPhase},
        .towardSun = {-picture.sunDirection, 0},
        .sunLight = {picture.sunLight, 0},
        .ambientAndDarkness = {picture.ambientLight, picture.darkness},
        .hazeColor = {picture.hazeColor, 0},
        .hazeStartRateAndSlant = {picture.hazeStart, hazeRate, picture.drawList.ShadowSlant()},
        .groundToShadow = _shadows.GroundToPicture(),
    };
    // A lamp's index here is its bit in the batches' masks, so the order must stay that of the
    // picture, which may have at most MostPointLights. A range of 5 is stored as 0.04, and at a
    // distance of 5 the shader's 1 - 25 * 0.04 reaches 0.
    for (std::size_t i = 0; const WorldPicture::PointLight& light : picture.pointLights) {
        _lampPlaces[i] = {light.position, 1 / (light.range * light.range)};
        _lampLights[i++] = {light.light, 0};
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frame);
    // New storage for each picture lets GL keep the old values for draws that it hasn't finished.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void WorldPass::SetLamps(const Gl::Program& program, std::uint8_t lamps, int count) const {
    // Programs without lamps don't declare the uniforms set below.
    if (count == 0) {
        return;
    }
    // Those that the batch leaves over have no light.
    std::array<Vec4, WorldPicture::MostPointLights> places;
    places.fill({0, 0, 0, 1});
    std::array<Vec4, WorldPicture::MostPointLights> lights{};
    // Moves the chosen lamps to the front: a mask of binary 0101 puts lamps 0 and 2 into places 0
    // and 1. The count must be no less than the bits set, or the last ones would be cut off.
    for (std::size_t i = 0, used = 0; i < WorldPicture::MostPointLights; ++i) {
        if ((lamps & (1U << i)) != 0) {
            places[used] = _lampPlaces[i];
            lights[used++] = _lampLights[i];
        }
    }
    const auto first = static_cast<std::size_t>(count);
    program.Set("lampPlaces", std::span(places).first(first));
    program.Set("lampLights", std::span(lights).first(first));
}

void WorldPass::Use(const Material& material, std::uint8_t lamps, double seconds) {
    const bool isOpaque = material.blend == Blend::Opaque;
    if (isOpaque) {
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
    } else {
        Gl::EnableBlending();
        if (material.blend == Blend::Additive) {
            // Its alpha is the glow that it adds, and covers nothing.
            glBlendFunc(GL_ONE, GL_ONE);
        }
        glDisable(GL_CULL_FACE);
    }
    // Blended surfaces are still hidden by what is nearer, but don't hide one another through the
    // depth buffer.
    glDepthMask(isOpaque ? GL_TRUE : GL_FALSE);

    const std::size_t lampClass = LampClass(LampCounts, lamps);
    const int lampCount = LampCounts.at(lampClass);
    // The plain programs have no texture or blending to set, so they can stop here. A blended
    // material without a texture goes on, and gets the cache's white one.
    if (material.shading == Shading::Lit && isOpaque && !material.texture) {
        _plain.at(lampClass).Use();
        SetLamps(_plain.at(lampClass), lamps, lampCount);
        return;
    }
    const Gl::Program& program = material.shading == Shading::Lit     ? _textured.at(lampClass)
                                 : material.shading == Shading::Unlit ? _unlit
                                                                      : _ground.at(lampClass);
    program.Use();
    if (material.shading != Shading::Unlit) {
        SetLamps(program, lamps, lampCount);
    }
    // A repeating texture looks the same after a whole shift, so only the fraction is kept: 2.3
    // becomes 0.3.
    program.Set("tilingAndShift",
                {material.tiling, Wrapped(seconds * material.scroll.x, 1), Wrapped(seconds * material.scroll.y, 1)});
    program.Set("pathColor", {material.pathColor.r, material.pathColor.g, material.pathColor.b, 0});
    // Opaque gives 0 and 1, alpha 1 and 1, additive 1 and 0. The 0 in Y makes the shader write the
    // glow as alpha instead of cover.
    program.Set("blending", {isOpaque ? 0 : 1, material.blend == Blend::Additive ? 0 : 1, 0, 0});
    Gl::BindTexture(0, _textures.Of(material.texture.Get(), TextureCache::Wrap::Repeat));
}

} // namespace Desktop
