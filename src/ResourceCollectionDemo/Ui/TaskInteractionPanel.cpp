/*
 * The panel is a single shared view that `Show` fills for one station and task, `Place` keeps over
 * a point in the world, and `Hide` fades out. The task, station and follow target are set together
 * in `Show` and cleared together when a lasting hide has finished fading. Deposits come back from
 * the rows through `OnDeposit`, which refreshes the apply button and has the station fly its
 * icons. Applying goes the other way: the panel asks the station, and the station tells the task
 * manager.
 */
#include "ResourceCollectionDemo/Ui/TaskInteractionPanel.h"

#include "Engine/Device/AppShell.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tweening/Tween.h"
#include "Engine/UI/Canvas.h"
#include "ResourceCollectionDemo/Managers/AudioManager.h"
#include "ResourceCollectionDemo/Managers/VibrationManager.h"
#include "ResourceCollectionDemo/Tasks/TaskManager.h"
#include "ResourceCollectionDemo/Tasks/TaskStation.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionItem.h"

#include <cctype>

namespace ResourceCollectionDemo {

using namespace Engine;

void TaskInteractionPanel::DeclareFields(Fields<TaskInteractionPanel>& fields) {
    fields.Add("canvasGroup", &TaskInteractionPanel::canvasGroup)
        .Add("titleText", &TaskInteractionPanel::titleText)
        .Add("itemsContainer", &TaskInteractionPanel::itemsContainer)
        .Add("itemTemplate", &TaskInteractionPanel::itemTemplate)
        .Add("applyButton", &TaskInteractionPanel::applyButton)
        .Add("worldOffset", &TaskInteractionPanel::worldOffset);
}

// The panel starts out transparent and lets presses through to what lies behind it, until `Show`
// turns it on.
void TaskInteractionPanel::OnCreate() {
    SceneInstance<TaskInteractionPanel>::Set(*this);
    _mainCam = Camera::Main();
    _rectTransform = GetObject().GetComponent<RectTransform>();
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    if (applyButton) {
        applyButton->clicked.Subscribe(*this, [this] { Apply(); });
    }
}

// Does nothing while the panel is fully transparent. During a fade-out it still follows, since the
// target is cleared only at the end of the fade.
void TaskInteractionPanel::Place() {
    if (!_followTarget || !canvasGroup || canvasGroup->alpha <= 0) {
        return;
    }
    // The camera found in `OnCreate` may be missing or gone by now, so it is looked up again when
    // needed.
    if (!_mainCam) {
        _mainCam = Camera::Main();
    }
    if (_mainCam) {
        const Vec3 screen = _mainCam->WorldToScreen(_followTarget->Position() + worldOffset);
        // Kept whole on the screen, so that a station near an edge never clips its panel.
        const Vec2 half = _rectTransform ? _rectTransform->Size() * Canvas::ScreenScale() / 2.0f : Vec2(0);
        const Vec2 room = Shell().ScreenSize();
        // A panel 400 wide on a screen 1080 wide keeps its centre between 200 and 880. On a screen
        // only 300 wide the upper limit would be 100, below the lower one, which `std::clamp`
        // doesn't allow; the `std::max` raises it to 200.
        const Vec2 point(std::clamp(screen.x, half.x, std::max(half.x, room.x - half.x)),
                         std::clamp(screen.y, half.y, std::max(half.y, room.y - half.y)));
        GetTransform().SetPosition({point, 0});
    }
}

void TaskInteractionPanel::Show(TaskDataSO& task, TaskStation& station, Transform& targetTransform) {
    _currentTask = task;
    _currentStation = station;
    _followTarget = targetTransform;
    if (titleText) {
        std::string title = task.taskTitle;
        // The lambda takes an `unsigned char` because `std::toupper` is undefined for negative
        // values, which a plain `char` can hold. It works byte by byte on a copy, so the task's
        // own title keeps its case.
        std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::toupper(c); });
        titleText->text = title;
    }
    if (itemsContainer) {
        // Rows are built afresh on each showing, so those of the previous task go first.
        for (const auto& child : itemsContainer->GetObject().Children()) {
            child->Destroy();
        }
        if (itemTemplate) {
            // The loop goes by reference because each row keeps the address: it must point at the
            // task's own requirement, where progress is counted, and not at a copy that ends with
            // the loop.
            for (TaskDataSO::TaskRequirement& requirement : task.requirements) {
                SceneObject& row = Instantiate(*itemTemplate, &itemsContainer->GetObject());
                row.SetActive(true);
                if (auto* item = row.GetComponent<TaskInteractionItem>()) {
                    item->Setup(&requirement,
                                [this](int amount, Handle<RectTransform> rowRect) { OnDeposit(amount, rowRect); });
                }
            }
        }
    }
    UpdateApplyButton();
    if (canvasGroup) {
        // A fade-out may still be running from the last hide. Left alone, it would pull alpha back
        // down, and its completion could clear the station, task and target that were just set.
        Tween::KillAllOf(*canvasGroup);
        Tween::Member(canvasGroup, &CanvasGroup::alpha, 1.0f, FadeSeconds);
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    Place();
}

// Input is cut off at once, while the picture takes `FadeSeconds` to go. With `tempHide` the
// station, task and target outlive the fade; otherwise its completion clears them.
void TaskInteractionPanel::Hide(bool tempHide) {
    if (!canvasGroup) {
        return;
    }
    Tween::KillAllOf(*canvasGroup);
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    Tween::Member(canvasGroup, &CanvasGroup::alpha, 0.0f, FadeSeconds).OwnedBy(*this).OnComplete([this, tempHide] {
        if (!tempHide) {
            _currentStation = nullptr;
            _currentTask = nullptr;
            _followTarget = nullptr;
        }
    });
}

void TaskInteractionPanel::UpdateApplyButton() const {
    if (!_currentTask || !applyButton) {
        return;
    }
    // The button can be pressed only when the whole task is complete, not just one requirement. It
    // also returns to full size here, whatever scale a punch had left it at.
    applyButton->SetInteractable(_currentTask->IsComplete());
    applyButton->GetTransform().SetLocalScale(Vec3(1));
}

// A row calls this after the progress has been added, so the apply button already reflects the
// deposit that completes the task.
void TaskInteractionPanel::OnDeposit(int amount, Handle<RectTransform> row) {
    UpdateApplyButton();
    if (!_currentTask) {
        return;
    }
    if (TaskStation* station = _currentStation.Get()) {
        // The row's requirement is of the type that was deposited.
        if (auto* item = row ? row->GetObject().GetComponent<TaskInteractionItem>() : nullptr) {
            station->SpawnVisualBurst(item->RequirementType(), amount, row);
        }
    }
}

void TaskInteractionPanel::Apply() {
    if (!applyButton) {
        return;
    }
    Transform& button = applyButton->GetTransform();
    Tween::KillAllOf(button);
    // The work waits for the 0.2 second punch to end. The station is therefore read and checked
    // inside the callback, as the panel may have been hidden or shown for another station in the
    // meantime.
    Tween::PunchScale(button, Vec3(0.2f), 0.2f, 10, 1).OwnedBy(*this).OnComplete([this] {
        TaskStation* station = _currentStation.Get();
        // Only the station whose task is still to be done completes it; a second press never completes twice.
        if (station == nullptr || !station->IsTaskOpen()) {
            return;
        }
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySound("TaskComplete");
        }
        if (const VibrationManager* vibration = VibrationManager::Instance()) {
            vibration->DoVibrate(HapticPreset::MediumImpact);
        }
        station->CompleteStationTask();
        Hide(false);
    });
}

} // namespace ResourceCollectionDemo
