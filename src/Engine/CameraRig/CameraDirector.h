#pragma once

#include "Engine/CameraRig/CameraShot.h"

namespace Engine {

class Camera;

/// Puts a camera where the leading `CameraShot` is, and glides over when another takes the lead.
class CameraDirector final : public Listed<CameraDirector> {
public:
    static void DeclareFields(Fields<CameraDirector>& fields);

    /// The camera rig's stage of the frame: moves every follower, then every camera.
    static void UpdateRigs();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void Direct();

    Handle<Camera> camera;
    float blendSeconds = 1;

    ObjectId _shot;
    /// Without the noise.
    Pose _pose;
    Pose _blendStart;
    /// From 0 to 1.
    float _blend = 1;
};

} // namespace Engine
