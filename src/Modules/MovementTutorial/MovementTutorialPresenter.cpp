/*
 * Dismisses the overlay in two steps, the button at the tap and the whole object when the fade is
 * over.
 */
#include "Modules/MovementTutorial/MovementTutorialPresenter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiTween.h"

namespace Telvo::Tutorial {

void MovementTutorialPresenter::DeclareFields(Engine::Fields<MovementTutorialPresenter>& fields) {
    fields.Add("canvasGroup", &MovementTutorialPresenter::canvasGroup)
        .Add("overlayBtn", &MovementTutorialPresenter::overlayBtn);
    fields.Operation("OnOverlayButtonClicked", &MovementTutorialPresenter::OnOverlayButtonClicked);
}

void MovementTutorialPresenter::OnOverlayButtonClicked() {
    overlayBtn->SetActive(false);
    // Deactivating the object waits for the fade, which would otherwise not be seen. The callback
    // uses `this`, so the tween is owned by the component.
    Engine::UiTween::Fade(canvasGroup, 0, FadeSeconds).OwnedBy(*this).OnComplete([this] {
        GetObject().SetActive(false);
    });
}

} // namespace Telvo::Tutorial
