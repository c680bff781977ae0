#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::UIManagement {

/// A piece of the interface that the window manager handles. `Destroy` removes the component and leaves its object.
class UIElement : public Engine::Component {
protected:
    virtual void InternalOnDestroy() {}

private:
    void OnDestroy() final { InternalOnDestroy(); }
};

} // namespace Orvane::UIManagement
