/*
 * Takes a window through its opening and closing animations. `Init` starts the growth before it
 * hands the manager to the base class; `Close` shrinks the content and only on completion asks the
 * manager to remove the window.
 */
#include "Foundation/UIManagement/AnimatedWindow.h"

#include "Engine/Audio/SoundManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Tweening/Tween.h"
#include "Foundation/UIManagement/UIManager.h"

namespace Orvane::UIManagement {

using Engine::Ease;
using Engine::Tween;

namespace {

constexpr float ClosingAnimationDuration = 0.2f;

} // namespace

void AnimatedWindow::DeclareFields(Engine::Fields<AnimatedWindow>& fields) {
    fields.Inherit<Window>()
        .Add("content", &AnimatedWindow::content)
        .Add("openingSound", &AnimatedWindow::openingSound);
    fields.Operation("Close", &AnimatedWindow::OnCloseClicked);
}

void AnimatedWindow::Init(UIManager& manager) {
    Engine::Sounds().Play(openingSound);
    OnOpenAnimation();
    // The content is already at scale zero here, and the opening animation has been started but
    // not awaited.
    OnInit();
    Window::Init(manager);
}

void AnimatedWindow::Close(std::function<void()> onClosed) {
    // Sets the flag and reads its old value in one step: the first call gets false and goes on, a
    // later one gets true and returns, and its `onClosed` is dropped without being run.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    OnCloseAnimation([this, onClosed = std::move(onClosed)] {
        // Whatever the callback does, the window must go: it can't be asked a second time.
        if (onClosed) {
            Engine::Log::Guarded("the callback of a closing window", onClosed);
        }
        uiManager->Close(*this);
    });
}

void AnimatedWindow::OnOpenAnimation() {
    // The growth needs a start at zero, whatever scale was authored.
    content->SetLocalScale(Engine::Vec3(0));
    Tween::Scale(content, 1, OpeningAnimationDuration).WithEase(Ease::OutQuint).OwnedBy(*this).OnComplete([this] {
        OnInitializationAnimationPlayed();
    });
}

// An override must run `onCompleted` in the end. Otherwise the window stays open for good, because
// the closing flag is already set and turns further calls away.
void AnimatedWindow::OnCloseAnimation(std::function<void()> onCompleted) {
    Tween::Scale(content, 0, ClosingAnimationDuration)
        .WithEase(Ease::InBack)
        .OwnedBy(*this)
        .OnComplete(std::move(onCompleted));
}

} // namespace Orvane::UIManagement
