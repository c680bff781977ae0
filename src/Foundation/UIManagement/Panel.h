#pragma once

#include "Engine/UI/Image.h"
#include "Foundation/UIManagement/Window.h"

namespace Orvane::UIManagement {

/// A window whose background can be made more or less opaque.
class Panel : public Window {
public:
    static void DeclareFields(Engine::Fields<Panel>& fields) {
        fields.Inherit<Window>().Add("backgroundImage", &Panel::backgroundImage);
    }

    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    void SetAlpha(float opacity) { backgroundImage->color.a = opacity; }
    /// Back to what it was when the panel was created.
    void RestoreAlpha() { SetAlpha(originalAlpha); }

private:
    void OnCreate() override { originalAlpha = backgroundImage->color.a; }

    Engine::Handle<Engine::Image> backgroundImage;
    float originalAlpha = 0;
};

} // namespace Orvane::UIManagement
