/*
 * Both the back action and the bound `Close` operation end in the manager's `Close`; with
 * `closeOnBackButtonPressed` off, the back action stops at this window and nothing beneath it
 * receives it.
 */
#pragma once

#include "Foundation/UIManagement/UIManager.h"

namespace Orvane::UIManagement {

/// A window that closes at once, without animation.
class PopupWindow : public Window {
public:
    static void DeclareFields(Engine::Fields<PopupWindow>& fields) {
        fields.Inherit<Window>().Add("closeOnBackButtonPressed", &PopupWindow::closeOnBackButtonPressed);
        fields.Operation("Close", &PopupWindow::Close);
    }

    void OnBackButtonPressed() override {
        if (closeOnBackButtonPressed) {
            Close();
        }
    }

    void Close() { uiManager->Close(*this); }

private:
    bool closeOnBackButtonPressed = true;
};

} // namespace Orvane::UIManagement
