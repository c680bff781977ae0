#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// Pages through authored pages of explanation, one at a time, wrapping at either end, with "n/count" below them.
class WeaponsTypeAndLoreIntroPopup : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static void DeclareFields(Engine::Fields<WeaponsTypeAndLoreIntroPopup>& fields);

    void OnNextBtnClicked();
    void OnPrevBtnClicked();

    /// The page shown, from 0.
    int CurrentIndex() const { return _currentIndex; }
    int PageCount() const { return static_cast<int>(pages.size()); }

protected:
    void OnStart() override;

private:
    void ShowPage();

    std::vector<Engine::Handle<Engine::SceneObject>> pages;
    Engine::Handle<Engine::Label> pageNum;
    int _currentIndex = 0;
};

} // namespace Telvo::Meta
