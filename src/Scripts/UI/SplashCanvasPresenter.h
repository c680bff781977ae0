#pragma once

#include "Engine/Device/AppShell.h"
#include "Engine/UI/Label.h"

namespace Duskar::UI {

/// The screen that is shown from the launch until the first scene has been set up.
class SplashCanvasPresenter : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<SplashCanvasPresenter>& fields) {
        fields.Add("versionText", &SplashCanvasPresenter::versionText);
    }

private:
    void OnStart() override { versionText->text = "version: " + Engine::Shell().Version(); }

    Engine::Handle<Engine::Label> versionText;
};

} // namespace Duskar::UI
