/*
 * Turns the canvas along the main camera's forward direction rather than towards its position, and
 * leaves the rotation alone when there is no main camera.
 */
#include "Scripts/Core/Combat/LookAtCameraCanvasPresenterBase.h"

#include "Engine/Rendering/Camera.h"

namespace Duskar::Core::Combat {

void LookAtCameraCanvasPresenterBase::TurnToCamera() {
    if (const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main()) {
        GetTransform().LookAt(GetTransform().Position() + camera->GetTransform().Forward());
    }
}

} // namespace Duskar::Core::Combat
