#pragma once

#include "Engine/Content/AuthoredCall.h"
#include "Engine/UI/RectTransform.h"
#include "ResourceCollectionDemo/Tasks/TaskDataSO.h"

namespace ResourceCollectionDemo {

/// The place where one task of the chain is carried out. When the player's object enters its trigger while its task
/// is current and not yet completed, the station panel opens above it; leaving closes it. Completing the task plays
/// the station's effect and raises its event, once.
class TaskStation : public Engine::Component {
public:
    static constexpr int MostBurstIcons = 8;

    static void DeclareFields(Engine::Fields<TaskStation>& fields);

    /// As if the player's object came in: opens the panel when the station's task is the one to do.
    void SimulateEnter();
    /// As if it left: hides the panel for good.
    static void SimulateExit();
    void CompleteStationTask();
    /// Whether the station's task is current and still to be completed.
    bool IsTaskOpen() const;
    /// Flies min(`totalAmount`, 8) icons from the inventory's icon of the type to `destinationUI`. A destination
    /// that goes meanwhile is flown to where it last was.
    void SpawnVisualBurst(ResourceType type, int totalAmount, Engine::Handle<Engine::RectTransform> destinationUI);

    Engine::Handle<TaskDataSO> associatedTask;
    Engine::Handle<Engine::SceneObject> completionVFX;
    Engine::Handle<Engine::SceneObject> resourceFlyingTemplate;
    /// The point that the panel follows, made when the station is created.
    Engine::Handle<Engine::Transform> customUiAnchor;
    std::vector<Engine::AuthoredCall> onTaskCompleted;

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Task<> FlyBurst(ResourceType type, int count, Engine::Handle<Engine::RectTransform> destination);
};

} // namespace ResourceCollectionDemo
