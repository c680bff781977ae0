/*
 * Opens windows above one another and hands the focus and the back action to the topmost one that
 * still exists. Opening initialises a window before sorting it, since `SetSorting` writes to the
 * canvas that `Window::Init` finds. Closing destroys the window's object but drops its stack entry
 * only if it was on top; `Top` skips the entries left behind, and `CleanStack` pops them once they
 * are at the end.
 */
#include "Foundation/UIManagement/UIManager.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Orvane::UIManagement {

void UIManager::DeclareFields(Engine::Fields<UIManager>& fields) {
    fields.Add("sortingOffsetBetweenPopups", &UIManager::sortingOffsetBetweenPopups);
}

void UIManager::OnCreate() {
    sortingLayer = Engine::Canvas::SortingLayerId("UI");
    _backAction.emplace("Escape", std::vector<Engine::InputAction::Binding>{{"<Keyboard>/escape"}});
    _backAction->performed.Subscribe(*this, [this] {
        if (Window* top = Top()) {
            top->OnBackButtonPressed();
        }
    });
    _backAction->Enable();
}

void UIManager::Open(Window& popup) {
    popup.GetObject().SetParent(&GetObject(), Engine::Keep::LocalPlacement);
    popup.Init(*this);

    CleanStack();
    const Window* below = Top();
    // With the offset at 10, the first window gets order 20 and the next 30. The order builds on
    // the window below, not on the size of the stack.
    const int baseOrder = below != nullptr ? below->SortingOrder() : sortingOffsetBetweenPopups;
    popup.SetSorting(baseOrder + sortingOffsetBetweenPopups, sortingLayer);

    windowsStack.emplace_back(popup);
    Focus(&popup);
    OnPopupOpened.Raise(popup);
}

void UIManager::Close(Window& window) {
    if (window.IsBeingDestroyed()) {
        return;
    }
    CloseInternal();
    // Asked before the destruction, because `Top` passes over a window that is being destroyed.
    const bool wasOnTop = &window == Top();
    window.GetObject().Destroy();
    if (wasOnTop) {
        std::erase(windowsStack, Engine::Handle(window));
        OnPopupClosed.Raise(window);
        Focus(Top());
    }
}

void UIManager::CleanStack() {
    try {
        while (!windowsStack.empty() && !Exists(windowsStack.back())) {
            Engine::Log::Info("GOTCHAAAAA");
            windowsStack.pop_back();
        }
    } catch (const std::exception&) {
        Engine::Log::Info("GOTCHAAAAA, but with another exceptopn");
    }
}

Window* UIManager::Top() const {
    const auto top = std::find_if(windowsStack.rbegin(), windowsStack.rend(), Exists);
    return top != windowsStack.rend() ? top->Get() : nullptr;
}

void UIManager::Focus(Window* window) {
    if (window != nullptr && window->shouldFocus) {
        window->OnFocused();
    }
}

} // namespace Orvane::UIManagement
