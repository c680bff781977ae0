#pragma once

#include "Foundation/UIManagement/AnimatedWindow.h"

namespace Orvane::UIManagement {

/// The base of every popup of the game: it closes, with its animation, on the back action.
class AnimatedPopupWindow : public AnimatedWindow {
public:
    static void DeclareFields(Engine::Fields<AnimatedPopupWindow>& fields) {
        fields.Inherit<AnimatedWindow>().Add("closeOnBackButtonPressed",
                                             &AnimatedPopupWindow::closeOnBackButtonPressed);
    }

    void OnBackButtonPressed() override {
        if (closeOnBackButtonPressed) {
            Close();
        }
    }

private:
    bool closeOnBackButtonPressed = true;
};

} // namespace Orvane::UIManagement
