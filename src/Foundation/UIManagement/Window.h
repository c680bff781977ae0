#pragma once

#include "Engine/UI/Canvas.h"
#include "Foundation/UIManagement/UIElement.h"

namespace Orvane::UIManagement {

class UIManager;

/// Something that a `UIManager` stacks over the game, on a canvas of its own object. It is opened once, and destroyed
/// with its object when it is closed.
class Window : public UIElement {
public:
    static void DeclareFields(Engine::Fields<Window>& fields);

    /// Throws when its object has no canvas.
    virtual void Init(UIManager& manager);
    /// Asks its manager to close it.
    virtual void OnBackButtonPressed();
    virtual void OnFocused() {}

    void SetSorting(int order, int layer);
    int SortingOrder() const { return canvas->sortingOrder; }

    /// Whether it is focused when it comes to be on top.
    bool shouldFocus = true;

protected:
    virtual void InternalInit(UIManager& /*manager*/) {}

    Engine::Handle<UIManager> uiManager;

private:
    Engine::Handle<Engine::Canvas> canvas;
};

} // namespace Orvane::UIManagement
