#pragma once

#include "Engine/Rendering/Camera.h"

namespace ResourceCollectionDemo {

/// Keeps a world-space label turned straight away from the camera, so that it reads the right way round.
class FaceCamera : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> myTransform;

private:
    void OnCreate() override { myTransform = GetTransform(); }
    void OnLateUpdate() override {
        if (const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main(); camera && myTransform) {
            const Engine::Vec3 position = myTransform->Position();
            myTransform->LookAt(2.0f * position - camera->GetTransform().Position());
        }
    }
};

} // namespace ResourceCollectionDemo
