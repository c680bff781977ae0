/*
 * Collects one frame's lights, haze, post effects and draw list for a camera. Time is set first
 * because the lamps' flicker reads it, and the lights come before the haze and the draw list,
 * which use the sun and ambient results. Lists are refilled in place.
 */
#include "Engine/Rendering/WorldPicture.h"

#include "Engine/Core/Sorting.h"
#include "Engine/Math/Noise.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Renderer.h"

#include <glm/exponential.hpp>

namespace Engine {
namespace {

Vec3 Linear(const Color& color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

float Flicker(const Light& light, double seconds) {
    constexpr double FlickersPerSecond = 7;
    // Wrapped while still a double, so that a long run doesn't cost the float its fractions.
    const auto phase = static_cast<float>(std::fmod(seconds * FlickersPerSecond, 4096.0));
    // The lamp's x picks its place in the noise, so lamps at different x flicker differently.
    return 1 - light.flicker * SmoothNoise({phase, light.GetTransform().Position().x}, 0);
}

void CaptureLights(WorldPicture& picture, const View& view) {
    picture.ambientLight = Linear(AmbientLight::Current().color);
    picture.sunLight = Vec3(0);
    picture.pointLights.clear();
    bool hasSun = false;
    for (const Light* light : Light::AllLive()) {
        const Vec3 strength = Linear(light->color) * light->intensity;
        const Vec3 position = light->GetTransform().Position();
        // The first sun wins; `exchange` runs only for suns, and later ones match neither branch.
        // Without a sun, `sunDirection` keeps its last value while the light stays zero.
        if (light->kind == LightKind::Sun && !std::exchange(hasSun, true)) {
            picture.sunDirection = light->GetTransform().Forward();
            picture.sunLight = strength;
        } else if (light->kind == LightKind::Point && light->range > 0 && view.Sees({position, light->range})) {
            picture.pointLights.push_back({position, light->range, strength * Flicker(*light, picture.seconds)});
        }
    }

    const float skyLight = Dot(picture.ambientLight + picture.sunLight, Vec3(0.3f, 0.6f, 0.1f));
    // 1 up to a sky light of 0.4, 0 from 1.1, and 0.5 midway at 0.75.
    picture.darkness = 1 - glm::smoothstep(0.4f, 1.1f, skyLight);
    for (WorldPicture::PointLight& light : picture.pointLights) {
        light.light *= Lerp(0.2f, 1.0f, picture.darkness);
    }

    const Vec3 ahead = view.DirectionThrough({0, 0});
    StableSortBy(picture.pointLights, [&](const WorldPicture::PointLight& light) {
        // `ahead` has unit length, so this is the squared distance from the line through the
        // picture's centre. The lamps nearest that line survive the cut below.
        return SquaredLength(Cross(ahead, light.position - view.Position()));
    });
    picture.pointLights.resize(std::min(picture.pointLights.size(), WorldPicture::MostPointLights));
}

} // namespace

void WorldPicture::Capture(const Camera& camera) {
    const View view = camera.GetView();
    seconds = Time::Now();
    CaptureLights(*this, view);
    // The root turns linear light back into a colour as seen, the reverse of `Linear`.
    hazeColor = glm::sqrt(ambientLight * 0.6f + sunLight * 0.35f);
    hazeStart = camera.hazeStart;

    const auto volumes = PostProcessVolume::AllLive();
    post = volumes.empty() ? PostSettings() : volumes.front()->Settings();

    drawList.Begin(view, sunDirection);
    for (Renderer* renderer : Renderer::AllLive()) {
        renderer->Submit(drawList);
    }
}

} // namespace Engine
