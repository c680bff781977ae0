/*
 * Aims the indicator at its own position plus the camera's forward, so it stands parallel to the
 * view; without a main camera it keeps its rotation.
 */
#include "Scripts/UI/WorldPosFloatingIndicator.h"

#include "Engine/Rendering/Camera.h"

namespace Duskar::UI {

void WorldPosFloatingIndicator::OnEnable() {
    if (const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main()) {
        Engine::Transform& self = GetTransform();
        self.LookAt(self.Position() + camera->GetTransform().Forward());
    }
}

} // namespace Duskar::UI
