#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/PostProcessVolume.h"

namespace Engine {

class Camera;

/// All that a renderer needs to draw the world once. Light is linear here: a colour's channels are squared.
/// Keep one and capture into it every frame, so that its lists keep their room.
struct WorldPicture {
    static constexpr std::size_t MostPointLights = 4;

    struct PointLight {
        Vec3 position;
        float range;
        Vec3 light;
    };

    /// Takes the live renderers, lights and volume as they stand.
    void Capture(const Camera& camera);

    DrawList drawList;
    /// The way that the light travels.
    Vec3 sunDirection = -Up;
    Vec3 sunLight;
    Vec3 ambientLight;
    std::vector<PointLight> pointLights;
    /// From 0 in daylight to 1 under the moon. In the dark, as for an eye, colours fade wherever no lamp reaches, and
    /// lamps that hardly show by day stand out.
    float darkness = 0;
    /// As it is seen; it is the background too.
    Vec3 hazeColor;
    float hazeStart = 0;
    PostSettings post;
    /// For the wind and for scrolling textures.
    double seconds = 0;
};

} // namespace Engine
