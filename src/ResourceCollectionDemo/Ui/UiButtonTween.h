#pragma once

#include "Engine/Tweening/Tween.h"
#include "Engine/UI/Button.h"

namespace ResourceCollectionDemo {

/// The press feedback of a button: a quick dip of its scale, a sound when asked for, and a light haptic.
class UiButtonTween : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<UiButtonTween>& fields);

    void Click();

    bool hasScaleTween = true;
    /// The dip goes to (1 - this) of the size, never below nothing.
    float scaleAmount = 0.2f;
    /// Of one way of the dip.
    float duration = 0.05f;
    int loops = 2;
    Engine::Ease ease = Engine::Ease::InOutSine;
    bool useUnscaledTime = true;
    /// A press stops a dip still under way.
    bool doKillOnClick = true;
    bool hasSfx = false;
    std::string sfxKey = "ButtonClick";
    bool disableHaptic = false;

private:
    void OnCreate() override;
    void OnStart() override { originalScale = GetTransform().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { _clickSubscription.End(); }
    void OnDestroy() override { activeTween.Kill(); }

    Engine::Handle<Engine::Button> btn;
    Engine::Vec3 originalScale{1};
    Engine::Tween activeTween;
    Engine::Subscription _clickSubscription;
};

} // namespace ResourceCollectionDemo
