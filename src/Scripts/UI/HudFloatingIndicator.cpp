/*
 * Fills a pooled indicator with a text and an optional icon.
 */
#include "Scripts/UI/HudFloatingIndicator.h"

namespace Duskar::UI {

void HudFloatingIndicator::DeclareFields(Engine::Fields<HudFloatingIndicator>& fields) {
    fields.Add("text", &HudFloatingIndicator::text)
        .Add("icon", &HudFloatingIndicator::icon)
        .Add("canvasGroup", &HudFloatingIndicator::canvasGroup);
}

void HudFloatingIndicator::Setup(const std::string& txt, Engine::Handle<Engine::Sprite> iconSprite) {
    // Set either way on each use, since the previous use may have left the icon's object hidden or
    // shown.
    icon->GetObject().SetActive(static_cast<bool>(iconSprite));
    icon->sprite = iconSprite;
    text->text = txt;
}

} // namespace Duskar::UI
