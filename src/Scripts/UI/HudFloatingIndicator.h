#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Duskar::UI {

/// One short-lived text of combat feedback, with an optional icon, that its presenter fades through the group.
/// Presenters keep them in pools and set them up afresh for each use.
class HudFloatingIndicator : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HudFloatingIndicator>& fields);

    /// Without an icon the icon's object is hidden, so no empty frame shows beside the text.
    void Setup(const std::string& txt, Engine::Handle<Engine::Sprite> iconSprite);

    Engine::Handle<Engine::CanvasGroup> CanvasGroup() const { return canvasGroup; }
    const std::string& Text() const { return text->text; }
    bool HasIcon() const { return icon->GetObject().IsActiveSelf(); }
    Engine::Handle<Engine::Sprite> Icon() const { return icon->sprite; }

private:
    Engine::Handle<Engine::Label> text;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
};

} // namespace Duskar::UI
