/*
 * Walks a chain of tasks and keeps one panel in step with the current one. StartChain or LoadData
 * picks the task, AddProgress raises its counts, and CompleteCurrentTask advances the index and
 * hands over to SwitchToNext, which swaps the task while the panel is out of view. The counts live
 * in the task assets, so UpdateTaskUI can rebuild the rows from them at any time. An index equal
 * to the number of tasks means that the chain is finished.
 */
#include "ResourceCollectionDemo/Tasks/TaskManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Json/Json.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tweening/Tween.h"
#include "ResourceCollectionDemo/Ui/TaskRequirementItem.h"

namespace ResourceCollectionDemo {

using namespace Engine;

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float TaskPauseSeconds = 1;
constexpr Color Green{0, 1, 0, 1};

} // namespace

void TaskManager::DeclareFields(Fields<TaskManager>& fields) {
    fields.Add("masterTaskList", &TaskManager::masterTaskList)
        .Add("taskPanel", &TaskManager::taskPanel)
        .Add("titleText", &TaskManager::titleText)
        .Add("titleSearchButton", &TaskManager::titleSearchButton)
        .Add("requirementContainer", &TaskManager::requirementContainer)
        .Add("requirementTemplate", &TaskManager::requirementTemplate)
        .Operation("OnTitleSearchClicked", &TaskManager::OnTitleSearchClicked);
}

void TaskManager::OnCreate() {
    SceneInstance<TaskManager>::Set(*this);
    PlacePanel(HiddenY);
}

// Null for an index outside the chain; CompleteCurrentTask relies on this to learn that there is
// no next task.
TaskDataSO* TaskManager::TaskAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < TaskCount()
               ? masterTaskList->allTasks[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

bool TaskManager::IsChainFinished() const {
    // An empty chain does not count as finished.
    return TaskCount() > 0 && static_cast<std::size_t>(_currentTaskIndex) >= TaskCount();
}

// Clears the completed flag as well, which lets CompleteCurrentTask work again for the new task.
void TaskManager::MakeCurrent(TaskDataSO* task) {
    _currentTask = task;
    _isCurrentTaskCompleted = false;
    if (task != nullptr) {
        task->ResetProgress();
    }
}

void TaskManager::PlacePanel(float y) const {
    if (taskPanel) {
        taskPanel->SetAnchoredPosition({0, y});
    }
}

void TaskManager::SlidePanel(float y, float seconds, bool outBack) const {
    if (!taskPanel) {
        return;
    }
    const Handle<RectTransform> panel = taskPanel;
    // Read at the start, so a slide begins wherever the panel stands. From 100 to 0, a progress of
    // 0.25 places it at 75; OutBack takes progress past 1 for a moment, which carries the panel
    // beyond its goal before it settles.
    const float from = panel->AnchoredPosition().y;
    const Tween slide = Tween::Progress(*panel, seconds, [panel, from, y](float progress) {
        panel->SetAnchoredPosition({0, from + (y - from) * progress});
    });
    if (outBack) {
        slide.WithEase(Ease::OutBack);
    }
}

Task<> TaskManager::StartChain() {
    // Leaves a frame in which a saved chain can be loaded; the test below then finds its task and
    // does not start at the first one.
    co_await NextFrame();
    if (!_currentTask && !IsChainFinished() && TaskCount() > 0) {
        _currentTaskIndex = 0;
        MakeCurrent(TaskAt(0));
    }
    // A finished chain keeps its panel hidden.
    if (!_currentTask || IsChainFinished()) {
        co_return;
    }
    // Filled while the panel is still hidden, ahead of the pause.
    UpdateTaskUI();
    // Only a fresh start gets the pause and the slide; a loaded chain has its panel in place at
    // once.
    if (!_isLoadedFromSave && _currentTaskIndex == 0) {
        co_await PlayTaskCinematicRoutine();
        SlidePanel(ShownY, SlideSeconds, true);
    } else {
        PlacePanel(ShownY);
    }
}

// Only a pause of one second, awaited before a new task's panel slides in.
Task<> TaskManager::PlayTaskCinematicRoutine() {
    co_await Seconds(TaskPauseSeconds);
}

void TaskManager::UpdateTaskUI() {
    if (!_currentTask) {
        return;
    }
    if (titleText) {
        titleText->text = _currentTask->taskTitle;
    }
    if (titleSearchButton) {
        const bool offersLocation = !_currentTask->cinematicTargetName.empty();
        titleSearchButton->GetObject().SetActive(offersLocation);
        // This method runs again with every change of progress, so the old subscription ends
        // first; otherwise one click would be answered several times.
        _titleSearchSubscription.End();
        if (offersLocation) {
            _titleSearchSubscription = titleSearchButton->clicked.Subscribe(*this, [this] { OnTitleSearchClicked(); });
        }
    }
    for (const Handle<SceneObject>& row : _spawnedUIItems) {
        if (row) {
            row->Destroy();
        }
    }
    _spawnedUIItems.clear();
    if (!requirementTemplate || !requirementContainer) {
        return;
    }
    // By reference, because the row is given the address of the task's own requirement and not of
    // a copy.
    for (TaskDataSO::TaskRequirement& requirement : _currentTask->requirements) {
        SceneObject& row = Instantiate(*requirementTemplate, &requirementContainer->GetObject());
        row.SetActive(true);
        _spawnedUIItems.emplace_back(row);
        if (auto* item = row.GetComponent<TaskRequirementItem>()) {
            item->Setup(&requirement);
            continue;
        }
        // A row without the item component gets plain text in its first label, such as "2/5", in
        // green once the requirement is met.
        const std::vector<Handle<Label>> labels = row.GetComponentsInChildren<Label>();
        if (!labels.empty()) {
            labels.front()->text = fmt::format("{}/{}", requirement.amountCollected, requirement.amountRequired);
            if (requirement.IsComplete()) {
                labels.front()->color = Green;
            }
        }
    }
}

// Adds the whole amount to each open requirement of the type, without a cap: 4 of 5 plus 3 becomes
// 7. Met requirements are left alone. Reaching the last goal does not complete the task; that
// takes a call to CompleteCurrentTask.
void TaskManager::AddProgress(ResourceType type, int amount) {
    if (!_currentTask) {
        return;
    }
    bool changed = false;
    for (TaskDataSO::TaskRequirement& requirement : _currentTask->requirements) {
        if (requirement.type == type && !requirement.IsComplete()) {
            requirement.amountCollected += amount;
            changed = true;
        }
    }
    if (changed) {
        UpdateTaskUI();
    }
}

// Does not look at the requirements, so the caller decides when the task is done. The flag makes
// repeated calls harmless while the panel is switching, and stays set after the last task.
void TaskManager::CompleteCurrentTask() {
    if (!_currentTask || _isCurrentTaskCompleted) {
        return;
    }
    _isCurrentTaskCompleted = true;
    Log::Info("[TaskManager] Completed Task: {}", _currentTask->taskTitle);
    if (taskPanel) {
        Tween::PunchScale(taskPanel->GetTransform(), Vec3(0.1f), 0.3f, 10, 1);
    }
    _currentTaskIndex += 1;
    Run(SwitchToNext(TaskAt(_currentTaskIndex)));
}

// The old task stays current until the panel has slid out and the pause is over, 1.5 seconds in
// all. The handle is taken by value, since the coroutine goes on after its caller's argument is
// gone.
Task<> TaskManager::SwitchToNext(Handle<TaskDataSO> next) {
    SlidePanel(HiddenY, SlideSeconds, false);
    co_await Seconds(SlideSeconds);
    if (!next) {
        Log::Info("All Tasks Completed!");
        co_return;
    }
    co_await PlayTaskCinematicRoutine();
    MakeCurrent(next.Get());
    // Comes after MakeCurrent, so the rows show the new task with its counts reset.
    UpdateTaskUI();
    SlidePanel(ShownY, SlideSeconds, true);
}

void TaskManager::OnTitleSearchClicked() {
    if (!_currentTask) {
        return;
    }
    if (titleSearchButton) {
        Transform& button = titleSearchButton->GetTransform();
        Tween::KillAllOf(button);
        Tween::PunchScale(button, Vec3(0.2f), 0.2f, 10, 1);
    }
    Run(ShowLocation());
}

Task<> TaskManager::ShowLocation() {
    SlidePanel(HiddenY, SlideSeconds, false);
    // Lets the panel get out of view before it comes back.
    co_await Seconds(SlideSeconds);
    SlidePanel(ShownY, SlideSeconds, true);
}

std::string TaskManager::GetSaveData() const {
    // The list exists even without a current task, and is then written empty. After the last task
    // it holds that task's counts, beside an index equal to the number of tasks.
    TaskSaveData record{.taskIndex = _currentTaskIndex, .requirementCounts = std::vector<int>()};
    if (_currentTask) {
        for (const TaskDataSO::TaskRequirement& requirement : _currentTask->requirements) {
            record.requirementCounts->push_back(requirement.amountCollected);
        }
    }
    return Json::Serialize(record);
}

// Unreadable, empty or negative records are turned away before anything changes. An index past the
// end is accepted and read as a finished chain.
void TaskManager::LoadData(const std::string& json) {
    std::optional<TaskSaveData> record;
    try {
        record = Json::Deserialize<TaskSaveData>(json);
    } catch (const std::exception& error) {
        Log::Error("[TaskManager] The progress record could not be read: {}", error.what());
        return;
    }
    if (!record) {
        Log::Error("[TaskManager] The progress record is empty.");
        return;
    }
    if (record->taskIndex < 0) {
        Log::Error("[TaskManager] The progress record names task {}, which does not exist.", record->taskIndex);
        return;
    }
    _isLoadedFromSave = true;
    _currentTaskIndex = record->taskIndex;
    // The counts go to the task that the record was written with, when they fit it; otherwise it starts afresh.
    const auto takeCounts = [&record](TaskDataSO& task) {
        task.ResetProgress();
        if (record->requirementCounts && record->requirementCounts->size() == task.requirements.size()) {
            for (std::size_t index = 0; index < task.requirements.size(); ++index) {
                task.requirements[index].amountCollected = (*record->requirementCounts)[index];
            }
        }
    };
    if (TaskDataSO* task = TaskAt(_currentTaskIndex)) {
        MakeCurrent(task);
        // After MakeCurrent, which resets the counts, and before UpdateTaskUI, which shows them.
        takeCounts(*task);
        UpdateTaskUI();
        PlacePanel(ShownY);
    } else if (TaskCount() > 0) {
        // Finished: the last task stays current and completed with its counts, and the panel stays away.
        _currentTaskIndex = static_cast<int>(TaskCount());
        _currentTask = TaskAt(_currentTaskIndex - 1);
        _isCurrentTaskCompleted = true;
        if (_currentTask) {
            takeCounts(*_currentTask);
        }
        PlacePanel(HiddenY);
    } else {
        // No tasks to resume, so StartChain will stop without showing the panel.
        _currentTask = nullptr;
    }
}

} // namespace ResourceCollectionDemo
