#pragma once

#include "Engine/Tweening/Ease.h"
#include "Engine/UI/Image.h"

namespace Telvo::Ui::Utils {

/// How a swarm of icons flies across the screen.
struct ResourceFlyConfig {
    static void DeclareFields(Engine::Fields<ResourceFlyConfig>& fields) {
        fields.Add("iconTemplate", &ResourceFlyConfig::iconTemplate)
            .Add("iconSprite", &ResourceFlyConfig::iconSprite)
            .Add("startScaleMultiplier", &ResourceFlyConfig::startScaleMultiplier)
            .Add("endScaleMultiplier", &ResourceFlyConfig::endScaleMultiplier)
            .Add("duration", &ResourceFlyConfig::duration)
            .Add("easeCurve", &ResourceFlyConfig::easeCurve)
            .Add("useRotation", &ResourceFlyConfig::useRotation)
            .Add("randomRotation", &ResourceFlyConfig::randomRotation)
            .Add("spawnRadius", &ResourceFlyConfig::spawnRadius);
    }

    Engine::Handle<Engine::Image> iconTemplate;
    Engine::Handle<Engine::Sprite> iconSprite;
    /// The scale that an icon grows to before it flies.
    float startScaleMultiplier = 1.5f;
    float endScaleMultiplier = 1;
    /// Of the flight, in seconds.
    float duration = 0.6f;
    Engine::EaseCurve easeCurve = Engine::EaseCurve::EaseInOut();
    /// An icon starts tilted, and straightens on the way.
    bool useRotation = true;
    /// Only Z counts: the largest tilt, in degrees.
    Engine::Vec3 randomRotation{0, 0, 180};
    /// Of the disc around the start in which the icons appear.
    float spawnRadius = 1;
};

} // namespace Telvo::Ui::Utils
