#pragma once

#include "Engine/UI/CanvasGroup.h"

namespace Duskar::UI {

/// The red that pulses over the screen at night. It fades in the first time that it is shown, and only then.
class BloodOverlayPresenter : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<BloodOverlayPresenter>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Handle<Engine::CanvasGroup> canvas;
    float baseAlpha = 0;
};

} // namespace Duskar::UI
