#pragma once

#include "Engine/Input/InputAction.h"
#include "Foundation/UIManagement/Window.h"

namespace Orvane::UIManagement {

/// Keeps the open windows on a stack. The newest lies on top, has the focus, and gets the back action.
///
/// A window that is closed while another lies over it is destroyed where it is, and leaves the stack only at a later
/// opening. Until then everything passes over it.
class UIManager : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<UIManager>& fields);

    /// A hook for a derived manager's set-up.
    void Init() {}
    /// Destroys the window; only closing the top one raises `OnPopupClosed`. One that is closed already is ignored.
    void Close(Window& window);
    Engine::Transform& MainTransform() const { return GetTransform(); }

    Engine::Event<Window&> OnPopupOpened;
    Engine::Event<Window&> OnPopupClosed;
    int sortingLayer = 0;

protected:
    /// Opens a window that has been created.
    template <std::derived_from<Window> T>
    T& OpenPopUp(T& popup) {
        Open(popup);
        return popup;
    }
    /// Runs first whenever a window is closed.
    virtual void CloseInternal() {}

    static bool Exists(const Engine::Handle<Window>& window) { return window && !window->IsBeingDestroyed(); }

    /// The newest last.
    std::vector<Engine::Handle<Window>> windowsStack;

private:
    void OnCreate() final;
    void Open(Window& popup);
    void CleanStack();
    /// The newest window that still exists, or null.
    Window* Top() const;
    static void Focus(Window* window);

    int sortingOffsetBetweenPopups = 10;
    std::optional<Engine::InputAction> _backAction;
};

} // namespace Orvane::UIManagement
