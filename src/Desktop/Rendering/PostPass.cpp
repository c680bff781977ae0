/*
 * Puts the finished picture on the window from the world, its glow and the interface layer. Draw
 * first has MakeBloom shrink the world's bright parts into a small picture, blurred across and
 * then down, and then runs one last shader over the window. That shader smooths edges, adds colour
 * fringes and bloom, grades, darkens towards the corners, and lays the interface on top, so none
 * of the effects touch the interface.
 */
#include "Desktop/Rendering/PostPass.h"

namespace Desktop {

using namespace Engine;

namespace {

// What glows in the world, averaged over the world's pixels that one of the bloom's covers, and blurred across.
constexpr const char* ExtractAcross = R"(
uniform sampler2D world;
uniform vec4 texel;
in vec2 uv;
out vec4 result;
vec3 Shine(vec2 at) {
    vec4 pixel = texture(world, at);
    float excess = max(dot(pixel.rgb, vec3(0.3, 0.5, 0.2)) - 0.72, 0.0) * 2.0;
    return pixel.rgb * max(pixel.a, excess);
}
vec3 Extracted(float steps) {
    vec2 at = uv + vec2(steps * texel.z, 0.0);
    return (Shine(at + vec2(-texel.x, -texel.y)) + Shine(at + vec2(texel.x, -texel.y)) +
            Shine(at + vec2(-texel.x, texel.y)) + Shine(at + vec2(texel.x, texel.y))) * 0.25;
}
vec3 Pair(float steps) {
    return Extracted(steps) + Extracted(-steps);
}
void main() {
    result = vec4(Extracted(0.0) * 0.16 + Pair(1.45) * 0.24 + Pair(3.4) * 0.125 + Pair(5.35) * 0.055, 1.0);
})";

// The weights add up to 1: 0.16 + 2 * (0.24 + 0.125 + 0.055). The steps fall between texels so
// that linear filtering blends two in each fetch; 1.45 takes 0.55 of the first and 0.45 of the
// second. Seven fetches thus cover 13 texels.
constexpr const char* BlurDown = R"(
uniform sampler2D picture;
uniform vec4 stride;
in vec2 uv;
out vec4 result;
vec4 Pair(float steps) {
    return texture(picture, uv + stride.xy * steps) + texture(picture, uv - stride.xy * steps);
}
void main() {
    result = texture(picture, uv) * 0.16 + Pair(1.45) * 0.24 + Pair(3.4) * 0.125 + Pair(5.35) * 0.055;
})";

// `outward` runs from 0 in the middle to 1 in the corners. For an edge with light above and dark
// below, AlongEdge gets (2, 0), which is clamped to a step of one texel sideways; on an even area
// it is 0 and both samples coincide. The overlay's colour is taken as premultiplied, and its alpha
// says how much of the world it hides.
constexpr const char* Finish = R"(
uniform sampler2D world;
uniform sampler2D bloom;
uniform sampler2D overlay;
uniform vec4 texel;
uniform vec4 bloomVignetteAndAberration;
uniform mat4 grading;
in vec2 uv;
out vec4 result;

// Green stands in for brightness.
float Brightness(int right, int up) {
    return texelFetch(world, clamp(ivec2(gl_FragCoord.xy) + ivec2(right, up), ivec2(0), ivec2(texel.zw)), 0).g;
}

// How far to look to either side to smooth the edge that runs through this pixel, if one does.
vec2 AlongEdge() {
    float a = Brightness(-1, -1);
    float b = Brightness(1, -1);
    float c = Brightness(-1, 1);
    float d = Brightness(1, 1);
    vec2 along = vec2((c + d) - (a + b), (a + c) - (b + d));
    return clamp(along / (min(abs(along.x), abs(along.y)) + 0.16), -2.0, 2.0) * 0.5 * texel.xy;
}

void main() {
    vec2 fromMiddle = uv * 2.0 - 1.0;
    float outward = dot(fromMiddle, fromMiddle) * 0.5;

    // The same two samples smooth the edge and, pulled apart, give the fringes: red from one and blue from the other.
    vec2 split = fromMiddle * (outward * bloomVignetteAndAberration.z);
    vec2 reach = AlongEdge();
    reach = split + (dot(reach, split) < 0.0 ? -reach : reach);
    float fringe = min(outward * bloomVignetteAndAberration.z * 300.0, 0.5);
    vec3 seen = mix(texture(world, uv - reach).rgb, texture(world, uv + reach).rgb, vec3(0.5 - fringe, 0.5, 0.5 + fringe));

    seen += texture(bloom, uv).rgb * bloomVignetteAndAberration.x;
    seen = (grading * vec4(seen, 1.0)).rgb;
    seen *= 1.0 - bloomVignetteAndAberration.y * smoothstep(0.1, 1.0, outward);
    vec4 over = texelFetch(overlay, ivec2(gl_FragCoord.xy), 0);
    result = vec4(over.rgb + seen * (1.0 - over.a), 1.0);
})";

} // namespace

PostPass::PostPass()
    : _extractAcross("", Gl::CoveringVertexShader, ExtractAcross, {"world"}),
      _blurDown("", Gl::CoveringVertexShader, BlurDown, {"picture"}),
      _finish("", Gl::CoveringVertexShader, Finish, {"world", "bloom", "overlay"}) {}

void PostPass::Draw(const Gl::Target& world, const Gl::Target& overlay, const PostSettings& settings, Gl::Size size) {
    MakeBloom(world, size);

    // MakeBloom leaves its small target and viewport bound, so the window is set up after it.
    Gl::BeginScreen(size);
    _finish.Use();
    // The last two numbers are the highest pixel coordinates, which keep Brightness from fetching
    // outside the world's picture. World and overlay are read by window pixel, so both must have
    // this size.
    _finish.Set("texel", {world.Texel(), size - 1});
    _finish.Set("bloomVignetteAndAberration",
                {settings.bloom, settings.vignette, settings.chromaticAberration / 100, 0});
    glUniformMatrix4fv(glGetUniformLocation(_finish.Name(), "grading"), 1, GL_FALSE, &settings.grading[0][0]);
    Gl::BindTexture(0, world.Picture());
    Gl::BindTexture(1, _bloom.Picture());
    Gl::BindTexture(2, overlay.Picture());
    Gl::CoverTarget();
}

void PostPass::MakeBloom(const Gl::Target& world, Gl::Size size) {
    // A fixed height, so that the glow reaches as far on every screen. It is a quarter of the usual window's.
    constexpr int Height = 240;
    // A window of 1920 by 1080 gives 426 by 240. The width stops at 960, however wide the window
    // is.
    const Gl::Size small(std::min(size.x * Height / size.y, 4 * Height), Height);
    const auto pass = [&](const Gl::Target& from, Gl::Target& to) {
        // Begin may bind the target's own picture to unit 0 when it resizes, so the source is
        // bound after it. The wanted program must be in use before this runs.
        to.Begin(small);
        Gl::BindTexture(0, from.Picture());
        Gl::CoverTarget();
    };
    // Begin raises a width of 0 to 1, and the same is done here so that the texel matches the
    // target.
    const Vec2 texel = 1.0f / Vec2(glm::max(small, 1));

    // Two passes rather than three: software GL waits for each picture before the next can read it.
    _extractAcross.Use();
    // Samples lie a quarter of a bloom texel from its centre. Where the world is four times as
    // large, each falls between four pixels, so four samples average all 16.
    _extractAcross.Set("texel", {texel / 4.0f, texel.x, 0});
    pass(world, _halfBlurred);
    _blurDown.Use();
    // Only y is set, so this pass blurs down what the first blurred across.
    _blurDown.Set("stride", {0, texel.y, 0, 0});
    pass(_halfBlurred, _bloom);
}

} // namespace Desktop
