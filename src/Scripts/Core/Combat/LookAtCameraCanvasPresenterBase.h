#pragma once

#include "Engine/Scene/Component.h"

namespace Duskar::Core::Combat {

/// A canvas in the world that turns to the camera's direction once, when it starts.
class LookAtCameraCanvasPresenterBase : public Engine::Component {
protected:
    /// Parallel to the view of the main camera as it is now.
    void TurnToCamera();

private:
    void OnStart() override { TurnToCamera(); }
};

} // namespace Duskar::Core::Combat
