#pragma once

#include "Foundation/UIManagement/UIManager.h"
#include "Scripts/Base/Services/PopupAssetProvider.h"

#include <algorithm>

namespace Telvo::Base {

/// The game's window manager. It makes each popup from the template of its class, and holds the day and night clock
/// with one pause request for each popup that is open.
class PopupManager : public Orvane::UIManagement::UIManager, public Service {
public:
    using Window = Orvane::UIManagement::Window;

    void Init(std::unique_ptr<PopupAssetProvider> popupAssetProvider);

    /// The caller then gives the popup its data. An opening that fails throws, and leaves no popup and no request.
    template <std::derived_from<Window> T>
    T& OpenPopUp() {
        return static_cast<T&>(OpenFromTemplate(Engine::ObjectType::Of<T>()));
    }

    /// Derived classes count.
    template <std::derived_from<Window> T>
    bool IsOpen() const {
        return std::ranges::any_of(windowsStack,
                                   [](const auto& window) { return Exists(window) && window.template As<T>(); });
    }

private:
    Window& OpenFromTemplate(const Engine::ObjectType& type);
    void CloseInternal() override;

    std::unique_ptr<PopupAssetProvider> _popupAssetProvider;
};

} // namespace Telvo::Base
