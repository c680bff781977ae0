#include "Desktop/Rendering/PostPass.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr const char* Extract = R"(
uniform sampler2D world;
uniform vec4 texel;
in vec2 uv;
out vec4 result;
vec3 Shine(vec2 offset) {
    vec4 pixel = texture(world, uv + offset * texel.xy);
    float excess = max(dot(pixel.rgb, vec3(0.3, 0.5, 0.2)) - 0.72, 0.0) * 2.0;
    return pixel.rgb * max(pixel.a, excess);
}
void main() {
    result = vec4((Shine(vec2(-1.0, -1.0)) + Shine(vec2(1.0, -1.0)) + Shine(vec2(-1.0, 1.0)) + Shine(vec2(1.0, 1.0))) * 0.25, 1.0);
})";

constexpr const char* Blur = R"(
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

constexpr const char* Finish = R"(
uniform sampler2D world;
uniform sampler2D bloom;
uniform vec4 texel;
uniform vec4 bloomVignetteAndAberration;
uniform mat4 grading;
in vec2 uv;
out vec4 result;

// Finds the direction of an edge from the four corners of the pixel, and blurs along it. Green stands in for
// brightness.
vec3 Smoothed() {
    float a = texture(world, uv + texel.xy * vec2(-0.5, -0.5)).g;
    float b = texture(world, uv + texel.xy * vec2(0.5, -0.5)).g;
    float c = texture(world, uv + texel.xy * vec2(-0.5, 0.5)).g;
    float d = texture(world, uv + texel.xy * vec2(0.5, 0.5)).g;
    vec2 along = vec2((c + d) - (a + b), (a + c) - (b + d));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.09), -2.0, 2.0) * 0.5 * texel.xy;
    return (texture(world, uv + along).rgb + texture(world, uv - along).rgb) * 0.5;
}

void main() {
    vec3 seen = Smoothed();
    vec2 fromMiddle = uv * 2.0 - 1.0;
    float outward = dot(fromMiddle, fromMiddle) * 0.5;
#if ABERRATION
    vec2 split = fromMiddle * (outward * bloomVignetteAndAberration.z);
    vec2 fringes = vec2(texture(world, uv - split).r, texture(world, uv + split).b);
    seen.rb = mix(seen.rb, fringes, min(outward * 3.0, 1.0));
#endif
    seen += texture(bloom, uv).rgb * bloomVignetteAndAberration.x;
    seen = (grading * vec4(seen, 1.0)).rgb;
    result = vec4(seen * (1.0 - bloomVignetteAndAberration.y * smoothstep(0.1, 1.0, outward)), 1.0);
})";

} // namespace

PostPass::PostPass()
    : _extract("", Gl::CoveringVertexShader, Extract, {"world"}),
      _blur("", Gl::CoveringVertexShader, Blur, {"picture"}),
      _finish("#define ABERRATION 0", Gl::CoveringVertexShader, Finish, {"world", "bloom"}),
      _finishWithAberration("#define ABERRATION 1", Gl::CoveringVertexShader, Finish, {"world", "bloom"}) {}

void PostPass::Draw(const Gl::Target& world, const PostSettings& settings, Gl::Size size) {
    MakeBloom(world, size);

    Gl::BeginScreen(size);
    const Gl::Program& program = settings.chromaticAberration > 0 ? _finishWithAberration : _finish;
    program.Use();
    program.Set("texel", {world.Texel(), 0, 0});
    program.Set("bloomVignetteAndAberration",
                {settings.bloom, settings.vignette, settings.chromaticAberration / 100, 0});
    glUniformMatrix4fv(glGetUniformLocation(program.Name(), "grading"), 1, GL_FALSE, &settings.grading[0][0]);
    Gl::BindTexture(0, world.Picture());
    Gl::BindTexture(1, _bloom.Picture());
    Gl::CoverTarget();
}

void PostPass::MakeBloom(const Gl::Target& world, Gl::Size size) {
    // A fixed height, so that the glow reaches as far on every screen. It is a quarter of the usual window's.
    constexpr int Height = 240;
    const Gl::Size small(std::min(size.x * Height / size.y, 4 * Height), Height);
    const auto pass = [&](const Gl::Target& from, Gl::Target& to) {
        to.Begin(small);
        Gl::BindTexture(0, from.Picture());
        Gl::CoverTarget();
    };
    const Vec2 texel = 1.0f / Vec2(glm::max(small, 1));

    _extract.Use();
    _extract.Set("texel", {texel / 4.0f, 0, 0});
    pass(world, _bloom);
    _blur.Use();
    _blur.Set("stride", {texel.x, 0, 0, 0});
    pass(_bloom, _halfBlurred);
    _blur.Set("stride", {0, texel.y, 0, 0});
    pass(_halfBlurred, _bloom);
}

} // namespace Desktop
