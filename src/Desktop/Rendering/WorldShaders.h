#pragma once

// The shaders of the world's meshes. LIT, TEXTURED and GROUND are defined as 0 or 1 to make the variants, and LAMPS
// as the number of lamps that a lit vertex adds up; the unused have no light.
//
// Light is worked out for each vertex, once with the sun and once without, and a pixel only blends the two by its
// shadow. Colours stay gamma-encoded throughout: multiplying by the square root of the light comes to the same.
// The picture's alpha says how much a pixel glows, for the bloom. In software each interpolated input costs on every
// pixel, so the ground passes its grass colour and the fading of the dark and fades both tones itself.
namespace Desktop::WorldShaders {

// Both stages: a colour with some of its saturation taken away.
inline constexpr const char* Shared = R"(
vec3 Faded(vec3 tone, float amount) {
    return mix(tone, vec3(dot(tone, vec3(0.3, 0.6, 0.1))), amount);
}
)";

inline constexpr const char* Vertex = R"(
layout(std140) uniform Frame {
    mat4 worldToClip;
    vec4 eyeAndWind;
    vec4 towardSun;
    vec4 sunLight;
    vec4 ambientAndDarkness;
    vec4 hazeColor;
    vec4 hazeStartRateAndSlant;
    vec4 groundToShadow;
};
#if LIT && LAMPS > 0
// With 1 over the square of the range.
uniform vec4 lampPlaces[LAMPS];
uniform vec4 lampLights[LAMPS];
#endif
uniform vec4 tilingAndShift;

out vec4 inSun;
out vec4 added;
#if LIT
out vec3 inShade;
out vec3 shadowPoint;
#endif
#if TEXTURED
out vec2 uv;
#endif
#if GROUND
// The grass's own colour, and how far the dark fades both it and the path's.
out vec4 grassAndFading;
#endif

void main() {
    vec3 world = WorldPosition(eyeAndWind.w);
    gl_Position = worldToClip * vec4(world, 1.0);

    vec4 own = color * tint;
    float haze = clamp((distance(world, eyeAndWind.xyz) - hazeStartRateAndSlant.x) * hazeStartRateAndSlant.y, 0.0, 1.0);
    vec3 emission = emissionAndSway.rgb;
    added = vec4(mix(emission, hazeColor.rgb, haze), max(glow, 0.4 * max(emission.r, max(emission.g, emission.b))));

#if LIT
    vec3 facing = normalize(vec3(dot(toWorldX.xyz, normal), dot(toWorldY.xyz, normal), dot(toWorldZ.xyz, normal)));
    float sunward = dot(facing, towardSun.xyz);
    // A little of the sky's light comes from the sun's side, so that faces in the shade still differ.
    vec3 sky = ambientAndDarkness.rgb * (0.7 + 0.3 * facing.y + 0.12 * sunward);
    vec3 lamps = vec3(0.0);
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toward = lampPlaces[i].xyz - world;
        float squared = dot(toward, toward);
        float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
        float turned = max(dot(facing, toward) * inversesqrt(squared + 0.01) * 0.75 + 0.25, 0.0);
        lamps += lampLights[i].rgb * (reach * reach * reach * turned);
    }
#endif
    // A lamp drowns the sky's colour around it, or its pool would be a pale mix of the two.
    float skyShare = 1.0 / (1.0 + (lamps.r + lamps.g + lamps.b) * 1.6 * ambientAndDarkness.w);
    float fading = 0.6 * ambientAndDarkness.w * skyShare * (1.0 - glow);
#if GROUND
    grassAndFading = vec4(own.rgb, fading);
    vec3 tone = vec3(1.0 - haze);
#else
    vec3 tone = Faded(own.rgb, fading) * (1.0 - haze);
#endif
    inShade = tone * mix(sqrt(lamps + sky * skyShare), vec3(1.0), glow);
    inSun = vec4(tone * mix(sqrt(lamps + (sky + sunLight.rgb * max(sunward, 0.0)) * skyShare), vec3(1.0), glow), own.a);

    // The margin keeps a surface out of its own blurred shadow; the ground casts none and needs none.
    vec2 onGround = world.xz + hazeStartRateAndSlant.zw * world.y;
    shadowPoint = vec3(onGround * groundToShadow.xy + groundToShadow.zw, world.y + clamp(world.y, 0.0, 0.5));
#else
    inSun = vec4(own.rgb * (1.0 - haze), own.a);
#endif
#if TEXTURED
    uv = texturePoint * tilingAndShift.xy + tilingAndShift.zw;
#endif
})";

inline constexpr const char* Fragment = R"(
uniform sampler2D picture;
uniform sampler2D shadows;
// X: whether it is blended at all. Y: whether it then covers what is behind it.
uniform vec4 blending;

in vec4 inSun;
in vec4 added;
#if LIT
in vec3 inShade;
in vec3 shadowPoint;
#endif
#if TEXTURED
in vec2 uv;
#endif
#if GROUND
uniform vec4 pathColor;
in vec4 grassAndFading;
#endif
out vec4 result;

void main() {
#if LIT
    vec2 cover = texture(shadows, shadowPoint.xy).rg;
    float shadow = clamp((cover.g * TALLEST_CASTER - cover.r * shadowPoint.z) * 3.0, 0.0, cover.r);
    vec3 surface = mix(inSun.rgb, inShade, shadow);
#else
    vec3 surface = inSun.rgb;
#endif

#if GROUND
    vec3 pattern = texture(picture, uv).rgb - 0.5;
    float offPath = inSun.a - 0.5 + pattern.r * 0.15;
    vec3 pathTone = Faded(pathColor.rgb, grassAndFading.a);
    vec3 grassTone = Faded(grassAndFading.rgb, grassAndFading.a);
    vec3 path = pathTone * (1.0 + pattern.b - 0.2 * smoothstep(-0.14, 0.0, offPath));
    vec3 grass = grassTone * (1.0 + pattern.g + 0.1 * (1.0 - smoothstep(0.0, 0.08, offPath)));
    result = vec4(surface * mix(path, grass, smoothstep(-0.008, 0.008, offPath)) + added.rgb, 0.0);
#elif TEXTURED
    vec4 texel = texture(picture, uv);
    vec3 seen = surface * texel.rgb + added.rgb * texel.a * blending.y;
    // What adds its light adds its glow too, so that sparks bloom.
    result = mix(vec4(seen, added.a), vec4(seen, texel.a * mix(added.a, 1.0, blending.y)) * inSun.a, blending.x);
#else
    result = vec4(surface + added.rgb, added.a);
#endif
})";

} // namespace Desktop::WorldShaders
