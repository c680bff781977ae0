/*
 * Once a frame, UpdateRigs moves the followers and then has each live director blend its camera
 * towards the leading shot. The followers go first because one may carry a shot; the other way
 * round, the camera would show where that shot was a frame ago.
 */
#include "Engine/CameraRig/CameraDirector.h"

#include "Engine/CameraRig/CameraFollow.h"
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tweening/Ease.h"

namespace Engine {
namespace {

const CameraShot* LeadingShot() {
    const CameraShot* leader = nullptr;
    for (const CameraShot* shot : CameraShot::AllLive()) {
        // With >= the later of two equals wins: priorities 5, 7, 7 give the third shot.
        if (leader == nullptr || shot->priority >= leader->priority) {
            leader = shot;
        }
    }
    return leader;
}

} // namespace

void CameraDirector::DeclareFields(Fields<CameraDirector>& fields) {
    fields.Add("camera", &CameraDirector::camera).Add("blendSeconds", &CameraDirector::blendSeconds);
}

void CameraDirector::UpdateRigs() {
    std::ranges::for_each(CameraFollow::AllLive(), &CameraFollow::Follow);
    std::ranges::for_each(AllLive(), &CameraDirector::Direct);
}

void CameraDirector::Direct() {
    const CameraShot* shot = LeadingShot();
    if (shot == nullptr || !camera) {
        return;
    }
    // The first shot has no predecessor, so _blend keeps its initial 1 and the camera cuts to it.
    // A change in mid-blend starts from the pose reached so far, which avoids a jump.
    if (const ObjectId last = std::exchange(_shot, shot->Id()); last.IsSet() && last != _shot) {
        _blendStart = _pose;
        _blend = 0;
    }
    _blend = blendSeconds > 0 ? std::min(_blend + Time::Delta() / blendSeconds, 1.0f) : 1;

    const float progress = Evaluate(Ease::InOutSine, _blend);
    _pose = {Lerp(_blendStart.position, shot->GetTransform().Position(), progress),
             Slerp(_blendStart.rotation, shot->GetTransform().Rotation(), progress),
             Lerp(_blendStart.fieldOfView, shot->fieldOfView, progress)};

    auto* noise = shot->GetObject().GetLiveComponent<CameraNoise>();
    camera->GetTransform().SetPosition(_pose.position);
    // The noise goes to the camera but not into _pose, or the next blend would start from a shaken
    // rotation.
    camera->GetTransform().SetRotation(noise != nullptr ? _pose.rotation * noise->Advance() : _pose.rotation);
    camera->fieldOfView = _pose.fieldOfView;
}

} // namespace Engine
