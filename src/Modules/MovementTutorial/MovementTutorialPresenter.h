#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/CanvasGroup.h"

namespace Telvo::Tutorial {

/// The overlay that shows a new player how to move, over the whole screen until they tap it. It lies inactive in the
/// HUD until the story's first telling activates it; the sequence that did so waits until it is inactive again.
class MovementTutorialPresenter final : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    static void DeclareFields(Engine::Fields<MovementTutorialPresenter>& fields);

    /// Bound to `overlayBtn`: fades the overlay out and then deactivates it. The button goes at once, so a second tap
    /// does nothing.
    void OnOverlayButtonClicked();

private:
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::SceneObject> overlayBtn;
};

} // namespace Telvo::Tutorial
