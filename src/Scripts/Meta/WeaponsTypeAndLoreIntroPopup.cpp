/*
 * Switches between page objects by activating one and deactivating the others. The start hook and
 * both button handlers end in ShowPage, which brings the scene in line with the current index, so
 * any code that changes the index must call it afterwards.
 */
#include "Scripts/Meta/WeaponsTypeAndLoreIntroPopup.h"

#include "Engine/Core/Format.h"

namespace Telvo::Meta {

void WeaponsTypeAndLoreIntroPopup::DeclareFields(Engine::Fields<WeaponsTypeAndLoreIntroPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("pages", &WeaponsTypeAndLoreIntroPopup::pages)
        .Add("pageNum", &WeaponsTypeAndLoreIntroPopup::pageNum);
    fields.Operation("OnNextBtnClicked", &WeaponsTypeAndLoreIntroPopup::OnNextBtnClicked);
    fields.Operation("OnPrevBtnClicked", &WeaponsTypeAndLoreIntroPopup::OnPrevBtnClicked);
}

void WeaponsTypeAndLoreIntroPopup::OnStart() {
    ShowPage();
}

void WeaponsTypeAndLoreIntroPopup::OnNextBtnClicked() {
    if (pages.empty()) {
        return;
    }
    // The empty check above must come first, because a remainder by zero is undefined.
    _currentIndex = (_currentIndex + 1) % PageCount();
    ShowPage();
}

void WeaponsTypeAndLoreIntroPopup::OnPrevBtnClicked() {
    if (pages.empty()) {
        return;
    }
    // Adding the count first keeps the left side from going negative: with 4 pages, index 0 gives
    // (0 + 4 - 1) % 4 = 3.
    _currentIndex = (_currentIndex + PageCount() - 1) % PageCount();
    ShowPage();
}

void WeaponsTypeAndLoreIntroPopup::ShowPage() {
    for (int i = 0; i < PageCount(); ++i) {
        // An unset slot is skipped here but still counts in the total.
        if (const auto& page = pages[static_cast<std::size_t>(i)]) {
            page->SetActive(i == _currentIndex);
        }
    }
    if (pageNum) {
        pageNum->text = Engine::Format("{0}/{1}", _currentIndex + 1, PageCount());
    }
}

} // namespace Telvo::Meta
