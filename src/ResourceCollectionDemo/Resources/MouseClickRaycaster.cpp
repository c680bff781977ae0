/*
 * Turns pointer presses into hits on resource nodes and the space key into opening or closing the
 * current station. OnCreate settles the camera and the layer mask that HitUnderPointer later casts
 * with, while OnUpdate polls the input. The open flag is shared by ToggleStation and
 * SetCurrentStation, so that a station opened by the key is closed before another takes its place.
 */
#include "ResourceCollectionDemo/Resources/MouseClickRaycaster.h"

#include "Engine/Device/AppShell.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Runtime.h"
#include "ResourceCollectionDemo/Resources/ResourceNode.h"
#include "ResourceCollectionDemo/Tasks/TaskStation.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void MouseClickRaycaster::DeclareFields(Fields<MouseClickRaycaster>& fields) {
    fields.Add("maxDistance", &MouseClickRaycaster::maxDistance)
        .Add("resourceLayerMask", &MouseClickRaycaster::resourceLayerMask)
        .Add("mainCamera", &MouseClickRaycaster::mainCamera)
        .Add("currentStation", &MouseClickRaycaster::currentStation);
}

void MouseClickRaycaster::OnCreate() {
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    // Built once from the layer names, so changing the list after creation does not affect the
    // ray.
    _mask = 0;
    for (const std::string& layer : resourceLayerMask) {
        _mask |= Physics::LayerMask(layer);
    }
}

void MouseClickRaycaster::OnUpdate() {
    const InputSystem& input = Runtime::Current().Input();
    if (input.WentDownThisFrame(InputControl::Press)) {
        HitUnderPointer();
    }
    if (input.WentDownThisFrame(InputControl::Space) && currentStation) {
        ToggleStation();
    }
}

void MouseClickRaycaster::HitUnderPointer() const {
    if (!mainCamera) {
        return;
    }
    const Vec2 screen = Shell().ScreenSize();
    // Maps the pointer from pixels to -1..1 across the screen: x = 480 on a width of 1920 gives
    // 0.25 * 2 - 1 = -0.5, and the centre gives 0.
    const Vec2 onPicture = Runtime::Current().Input().PointerPosition() / screen * 2.0f - 1.0f;
    const View view = mainCamera->GetView();
    Physics::RaycastHit hit;
    if (!Physics::Raycast(view.Position(), view.DirectionThrough(onPicture), maxDistance, _mask, hit) ||
        hit.collider == nullptr) {
        return;
    }
    // The collider may sit on a child of the node, such as one of its stages, so the search goes
    // up through the parents.
    auto* node = hit.collider->GetObject().GetComponentInParents<ResourceNode>();
    // TakeCraftingProgress does not test this itself.
    if (node != nullptr && node->IsCraftable()) {
        node->TakeCraftingProgress(1);
    }
}

// Needs a current station when closed; OnUpdate checks that before calling.
void MouseClickRaycaster::ToggleStation() {
    if (_isStationOpen) {
        TaskStation::SimulateExit();
        _isStationOpen = false;
    } else {
        currentStation->SimulateEnter();
        _isStationOpen = true;
    }
}

void MouseClickRaycaster::SetCurrentStation(TaskStation* station) {
    if (_isStationOpen && currentStation) {
        TaskStation::SimulateExit();
        _isStationOpen = false;
    }
    // With null here, OnUpdate ignores the space key.
    currentStation = station;
}

} // namespace ResourceCollectionDemo
