#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// Tells the story in moving pictures. The music is held silent while it is shown, without touching the player's
/// music switch, and its close button appears only after a wait, so that a first look is not skipped by accident.
class GameStoryCutscenePopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static void DeclareFields(Engine::Fields<GameStoryCutscenePopup>& fields);

private:
    void OnStart() override;
    void InternalOnDestroy() override;
    Engine::Task<> ActivateCloseBtnLater();

    int timeBeforeActivatingCloseBtn = 12;
    Engine::Handle<Engine::SceneObject> closeBtn;
    bool _holdsMusic = false;
};

} // namespace Telvo::Meta
