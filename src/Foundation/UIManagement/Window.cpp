/*
 * Ties a window to its canvas and manager; `Init` has to run before the sorting methods or the
 * back action, which use those handles.
 */
#include "Foundation/UIManagement/Window.h"

#include "Engine/Rendering/Camera.h"
#include "Foundation/UIManagement/UIManager.h"

namespace Orvane::UIManagement {

void Window::DeclareFields(Engine::Fields<Window>& fields) {
    fields.Add("shouldFocus", &Window::shouldFocus);
}

void Window::Init(UIManager& manager) {
    canvas = GetObject().RequireComponent<Engine::Canvas>();
    canvas->camera = Engine::Camera::Main();
    uiManager = manager;
    // Comes last so that a derived window finds both handles set.
    InternalInit(manager);
}

void Window::OnBackButtonPressed() {
    uiManager->Close(*this);
}

void Window::SetSorting(int order, int layer) {
    canvas->overridesSorting = true;
    canvas->sortingOrder = order;
    canvas->SetLayerId(layer);
}

} // namespace Orvane::UIManagement
