#pragma once

#include "Engine/Content/AudioClip.h"
#include "Foundation/UIManagement/Window.h"

namespace Orvane::UIManagement {

/// A window whose content grows when it opens and shrinks when it closes. It counts as open until it has shrunk.
class AnimatedWindow : public Window {
public:
    static constexpr float OpeningAnimationDuration = 0.5f;

    static void DeclareFields(Engine::Fields<AnimatedWindow>& fields);

    void Init(UIManager& manager) override;
    /// Plays the closing animation, runs `onClosed`, and has the manager close it. A second call is ignored.
    void Close(std::function<void()> onClosed = {});

protected:
    /// It runs before `uiManager` is set.
    virtual void OnInit() {}
    virtual void OnInitializationAnimationPlayed() {}
    virtual void OnCloseAnimation(std::function<void()> onCompleted);
    void OnOpenAnimation();

private:
    void OnCloseClicked() { Close(); }

    Engine::Handle<Engine::Transform> content;
    Engine::Handle<Engine::AudioClip> openingSound;
    bool _isClosing = false;
};

} // namespace Orvane::UIManagement
