/*
 * Flattens everything that casts a shadow onto the ground and blurs the result, which the world's
 * shaders then sample. Draw first settles which stretch of ground the picture covers, then draws
 * the casters into _sharp and blurs that into _soft. The batches must be prepared beforehand, and
 * GroundToPicture belongs to the latest Draw.
 */
#include "Desktop/Rendering/ShadowPass.h"

#include "Engine/Core/Format.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr Gl::Size PictureSize{384, 448};

// A point at height y lands y times the slant away from its foot. With TallestCaster at 16, a
// height of 4 is written as 0.25.
constexpr const char* FlattenVertex = R"(
uniform vec4 groundToPicture;
uniform vec4 slantWindAndScale;
out float height;
void main() {
    vec3 world = WorldPosition(slantWindAndScale.z);
    vec2 onGround = world.xz + slantWindAndScale.xy * world.y;
    height = world.y * slantWindAndScale.w;
    gl_Position = vec4((onGround * groundToPicture.xy + groundToPicture.zw) * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FlattenFragment = R"(
in float height;
out vec4 result;
void main() {
    result = vec4(1.0, height, 0.0, 0.0);
})";

constexpr const char* BlurFragment = R"(
uniform sampler2D sharp;
uniform vec4 reach;
in vec2 uv;
out vec4 result;
void main() {
    result = 0.25 * (texture(sharp, uv + reach.xy) + texture(sharp, uv - reach.xy) +
                     texture(sharp, uv + reach.zw) + texture(sharp, uv - reach.zw));
})";

/// Moves in whole texels and grows in steps, or the edges of shadows would crawl while the camera moves.
Vec4 Steadied(const Rect& area) {
    constexpr float Step = 4;
    // A width of 21 becomes 24, so a texel is 24 / 384 = 0.0625 wide. The added 1 leaves at least
    // half a unit on each side, as rounding the corner down shifts the picture by up to a texel.
    const Vec2 size = glm::ceil((area.Size() + 1.0f) / Step) * Step;
    const Vec2 texel = size / Vec2(PictureSize);
    const Vec2 corner = glm::floor((area.Center() - size / 2.0f) / texel) * texel;
    return {1.0f / size, -corner / size};
}

} // namespace

ShadowPass::ShadowPass()
    : _flatten("", std::string(MeshBatches::VertexInputs) + FlattenVertex, FlattenFragment),
      _blur("", Gl::CoveringVertexShader, BlurFragment, {"sharp"}) {}

void ShadowPass::Draw(const DrawList& list, MeshBatches& batches, float windPhase) {
    _groundToPicture = Steadied(list.ShadowArea());

    _sharp.Begin(PictureSize);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Where casters overlap the greatest height stays, so they need neither sorting nor depth.
    glBlendEquation(GL_MAX);
    Gl::EnableAttributes(5);
    _flatten.Use();
    _flatten.Set("groundToPicture", _groundToPicture);
    _flatten.Set("slantWindAndScale", {list.ShadowSlant(), windPhase, 1 / TallestCaster});
    for (const MeshBatches::Batch& batch : batches.Casters()) {
        batches.Draw(batch, MeshBatches::Corners::Welded);
    }

    _soft.Begin(PictureSize);
    _blur.Use();
    // Two offsets at right angles, each 1.3 texels long, give four samples around the pixel.
    _blur.Set("reach", Vec4(Vec2(1.2f, 0.5f) * _sharp.Texel(), Vec2(-0.5f, 1.2f) * _sharp.Texel()));
    Gl::BindTexture(0, _sharp.Picture());
    Gl::CoverTarget();
}

} // namespace Desktop
