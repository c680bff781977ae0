#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "ResourceCollectionDemo/Tasks/TaskListSO.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

namespace ResourceCollectionDemo {

/// Runs the chain of crafting tasks: holds the current one, counts deposits against it, shows it on the task panel
/// with a row for each requirement, and moves on to the next when a station completes it.
///
/// A task completes once: completing it again, in the pause before the next one or after the last, changes nothing.
/// After the last task the chain is finished, the last task stays current, and a record of a finished chain loads as
/// finished. The last manager created is in use.
class TaskManager : public Engine::Component {
public:
    /// The panel's anchored height while shown and while hidden.
    static constexpr float ShownY = 0;
    static constexpr float HiddenY = 250;

    /// The progress record that `GetSaveData` writes.
    struct TaskSaveData {
        static void DeclareFields(Engine::Fields<TaskSaveData>& fields) {
            fields.Add("taskIndex", &TaskSaveData::taskIndex)
                .Add("requirementCounts", &TaskSaveData::requirementCounts);
        }
        int taskIndex = 0;
        std::optional<std::vector<int>> requirementCounts;
    };

    static void DeclareFields(Engine::Fields<TaskManager>& fields);

    static TaskManager* Instance() { return SceneInstance<TaskManager>::Get(); }

    /// To every incomplete requirement of the current task of that type, uncapped.
    void AddProgress(ResourceType type, int amount);
    void CompleteCurrentTask();
    /// Null before the chain starts.
    TaskDataSO* GetCurrentTask() const { return _currentTask.Get(); }
    /// Whether the current task has been completed: in the pause before the next, or for good at the end.
    bool IsCurrentTaskCompleted() const { return _isCurrentTaskCompleted; }
    bool IsChainFinished() const;
    std::string GetSaveData() const;
    /// Malformed text or a negative index is an error that changes nothing.
    void LoadData(const std::string& json);
    void OnTitleSearchClicked();

    Engine::Handle<TaskListSO> masterTaskList;
    Engine::Handle<Engine::RectTransform> taskPanel;
    Engine::Handle<Engine::Label> titleText;
    Engine::Handle<Engine::Button> titleSearchButton;
    Engine::Handle<Engine::Transform> requirementContainer;
    Engine::Handle<Engine::SceneObject> requirementTemplate;

private:
    void OnCreate() override;
    void OnStart() override { Run(StartChain()); }
    void OnDestroy() override { SceneInstance<TaskManager>::Forget(*this); }

    std::size_t TaskCount() const { return masterTaskList ? masterTaskList->allTasks.size() : 0; }
    TaskDataSO* TaskAt(int index) const;
    void MakeCurrent(TaskDataSO* task);
    void UpdateTaskUI();
    void SlidePanel(float y, float seconds, bool outBack) const;
    void PlacePanel(float y) const;

    Engine::Task<> StartChain();
    Engine::Task<> SwitchToNext(Engine::Handle<TaskDataSO> next);
    /// Stands for a camera shot of the task's place; it only waits.
    static Engine::Task<> PlayTaskCinematicRoutine();
    Engine::Task<> ShowLocation();

    Engine::Handle<TaskDataSO> _currentTask;
    int _currentTaskIndex = 0;
    bool _isCurrentTaskCompleted = false;
    std::vector<Engine::Handle<Engine::SceneObject>> _spawnedUIItems;
    bool _isLoadedFromSave = false;
    Engine::Subscription _titleSearchSubscription;
};

} // namespace ResourceCollectionDemo
