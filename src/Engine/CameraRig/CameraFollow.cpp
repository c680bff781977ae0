/*
 * Damps a tracked point towards the target and hangs both position and aim on it, so that lag
 * shifts the view without turning it.
 */
#include "Engine/CameraRig/CameraFollow.h"

namespace Engine {

void CameraFollow::DeclareFields(Fields<CameraFollow>& fields) {
    fields.Add("target", &CameraFollow::target)
        .Add("followOffset", &CameraFollow::followOffset)
        .Add("heading", &CameraFollow::heading)
        .Add("aimOffset", &CameraFollow::aimOffset)
        .Add("damping", &CameraFollow::damping)
        .Add("cutDistance", &CameraFollow::cutDistance);
}

void CameraFollow::Follow() {
    if (!target) {
        return;
    }
    const Vec3 goal = target->Position();
    // The point is empty on the first call, so the rig starts on its target. At a cutDistance of
    // 10, a target 12 away is a jump.
    if (_trackedPoint && Distance(*_trackedPoint, goal) <= cutDistance) {
        _trackedPoint = SmoothDamp(*_trackedPoint, goal, _velocity, damping, Time::Delta());
    } else {
        _trackedPoint = goal;
        _velocity = Vec3(0);
    }
    GetTransform().SetPosition(*_trackedPoint + AngleAxis(heading, Up) * followOffset);
    GetTransform().LookAt(*_trackedPoint + aimOffset);
}

} // namespace Engine
