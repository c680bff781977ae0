/*
 * Opens popups from templates found by type and keeps the day and night clock's pause requests
 * balanced. OpenFromTemplate makes one request before anything else, and CloseInternal withdraws
 * one when a popup closes. A missing provider or template ends in the same exception.
 */
#include "Scripts/Base/Services/PopupManager.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Instantiate.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"

namespace Telvo::Base {

using Gameplay::DayNightCycleService;

void PopupManager::Init(std::unique_ptr<PopupAssetProvider> popupAssetProvider) {
    _popupAssetProvider = std::move(popupAssetProvider);
    UIManager::Init();
}

PopupManager::Window& PopupManager::OpenFromTemplate(const Engine::ObjectType& type) {
    auto& clock = ServiceLocator::Find<DayNightCycleService>();
    clock.RequestPause();
    Window* popup = nullptr;
    try {
        const auto original = _popupAssetProvider ? _popupAssetProvider->LoadByType(type).As<Window>() : nullptr;
        if (!original) {
            throw std::runtime_error(Engine::Format("[PopupManager]: there is no template of {}", type.Name()));
        }
        popup = &Engine::Instantiate(*original);
        // From here on the popup may close itself, and CloseInternal then withdraws the request.
        // The handler below must not withdraw it a second time, or it would cancel the request of
        // another open popup.
        return UIManager::OpenPopUp(*popup);
    } catch (...) {
        // One that closed itself on the way has withdrawn its request already.
        if (popup == nullptr || !popup->IsBeingDestroyed()) {
            clock.RequestUnPause();
        }
        if (popup != nullptr) {
            popup->GetObject().Destroy();
        }
        throw;
    }
}

void PopupManager::CloseInternal() {
    ServiceLocator::Find<DayNightCycleService>().RequestUnPause();
}

} // namespace Telvo::Base
