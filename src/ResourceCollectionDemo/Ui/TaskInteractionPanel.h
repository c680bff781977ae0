#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "ResourceCollectionDemo/Tasks/TaskDataSO.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

namespace ResourceCollectionDemo {

class TaskStation;

/// The station panel, one for the scene: it floats over the station that opened it, lists the task's requirements
/// with a deposit button each, and applies the task once every requirement is met. The last one created is in use.
class TaskInteractionPanel : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.3f;

    static void DeclareFields(Engine::Fields<TaskInteractionPanel>& fields);

    static TaskInteractionPanel* Instance() { return SceneInstance<TaskInteractionPanel>::Get(); }

    void Show(TaskDataSO& task, TaskStation& station, Engine::Transform& targetTransform);
    /// A temporary hide keeps the station, the task and the followed point.
    void Hide(bool tempHide);
    /// Whether it is shown, or fading in.
    bool IsOpen() const { return canvasGroup && canvasGroup->interactable; }
    TaskStation* CurrentStation() const { return _currentStation.Get(); }

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Label> titleText;
    Engine::Handle<Engine::Transform> itemsContainer;
    Engine::Handle<Engine::SceneObject> itemTemplate;
    Engine::Handle<Engine::Button> applyButton;
    /// Added to the followed point before it is seen on the screen.
    Engine::Vec3 worldOffset{0, 2.5f, 0};

private:
    void OnCreate() override;
    void OnLateUpdate() override { Place(); }
    void OnDestroy() override { SceneInstance<TaskInteractionPanel>::Forget(*this); }

    void Place();
    void UpdateApplyButton() const;
    void OnDeposit(int amount, Engine::Handle<Engine::RectTransform> row);
    void Apply();

    Engine::Handle<TaskStation> _currentStation;
    Engine::Handle<TaskDataSO> _currentTask;
    Engine::Handle<Engine::Transform> _followTarget;
    Engine::Handle<Engine::Camera> _mainCam;
    Engine::Handle<Engine::RectTransform> _rectTransform;
};

} // namespace ResourceCollectionDemo
