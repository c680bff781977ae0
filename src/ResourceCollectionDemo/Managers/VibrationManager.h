#pragma once

#include "Engine/Device/Haptics.h"
#include "Engine/Scene/Component.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

namespace ResourceCollectionDemo {

/// Plays the demo's haptic presets, once it has been enabled: a short while after it starts, so that the first
/// frames of a launch don't buzz. The audio manager makes it on its own object; the last one created is in use.
class VibrationManager : public Engine::Component {
public:
    static constexpr float EnableDelaySeconds = 0.3f;

    static VibrationManager* Instance() { return SceneInstance<VibrationManager>::Get(); }

    /// Nothing while vibration is off.
    void DoVibrate(Engine::HapticPreset preset) const;
    void ToggleVibrate(bool toggle) { VibrateEnable = toggle; }

    bool VibrateEnable = false;

private:
    void OnCreate() override { SceneInstance<VibrationManager>::Set(*this); }
    void OnStart() override { Run(EnableLater()); }
    void OnDestroy() override { SceneInstance<VibrationManager>::Forget(*this); }

    Engine::Task<> EnableLater();
};

} // namespace ResourceCollectionDemo
