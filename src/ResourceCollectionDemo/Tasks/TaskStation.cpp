/*
 * A station reacts to the player's object at its trigger by showing or hiding the shared panel,
 * and its completion code runs the effect, the authored calls and the hand-over to the task
 * manager. The current task lives in the manager, so the station asks `IsTaskOpen` before it opens
 * the panel or completes anything. Separately, `SpawnVisualBurst` checks that icons can be drawn
 * and starts `FlyBurst`, a routine that launches them one after another and leaves a tween to
 * carry each to its end. The burst is only for show: it changes no counts, and it looks up the
 * managers again as it goes.
 */
#include "ResourceCollectionDemo/Tasks/TaskStation.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Device/AppShell.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tweening/Tween.h"
#include "Engine/UI/Image.h"
#include "ResourceCollectionDemo/Items/ResourceDropItem.h"
#include "ResourceCollectionDemo/Managers/AudioManager.h"
#include "ResourceCollectionDemo/Managers/InventoryManager.h"
#include "ResourceCollectionDemo/Managers/VibrationManager.h"
#include "ResourceCollectionDemo/Tasks/TaskManager.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionPanel.h"
#include "ResourceCollectionDemo/Ui/UiManager.h"

#include <numbers>

namespace ResourceCollectionDemo {

using namespace Engine;

namespace {

constexpr const char* PlayerTag = "Player";
constexpr float BurstIconSpacingSeconds = 0.05f;

/// The first image of the object or below it.
Image* FirstImage(SceneObject& object) {
    // Inactive children count too, so an image that is switched off in the template is still
    // found. An object with no image gives null.
    const std::vector<Handle<Image>> images = object.GetComponentsInChildren<Image>(Inactive::Include);
    return images.empty() ? nullptr : images.front().Get();
}

} // namespace

// `customUiAnchor` is not among the declared fields, because `OnCreate` sets it.
void TaskStation::DeclareFields(Fields<TaskStation>& fields) {
    fields.Add("associatedTask", &TaskStation::associatedTask)
        .Add("completionVFX", &TaskStation::completionVFX)
        .Add("resourceFlyingTemplate", &TaskStation::resourceFlyingTemplate)
        .Add("onTaskCompleted", &TaskStation::onTaskCompleted)
        .Operation("SimulateEnter", &TaskStation::SimulateEnter)
        .Operation("CompleteStationTask", &TaskStation::CompleteStationTask);
}

// The anchor is a child 1.5 units above the station's origin, so it moves along with the station,
// and the panel that follows it does too.
void TaskStation::OnCreate() {
    SceneObject& anchor = SceneObject::Create("Panel anchor", &GetObject());
    anchor.GetTransform().SetLocalPosition({0, 1.5f, 0});
    customUiAnchor = anchor.GetTransform();
}

void TaskStation::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(PlayerTag)) {
        SimulateEnter();
    }
}

void TaskStation::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(PlayerTag)) {
        SimulateExit();
    }
}

// Tasks are compared by identity: the manager must hold the very object that `associatedTask`
// refers to, and an equal title is not enough. Without a manager or an associated task the answer
// is false, so callers may dereference `associatedTask` once this has returned true.
bool TaskStation::IsTaskOpen() const {
    const TaskManager* manager = TaskManager::Instance();
    return manager != nullptr && associatedTask && manager->GetCurrentTask() == associatedTask.Get() &&
           !manager->IsCurrentTaskCompleted();
}

void TaskStation::SimulateEnter() {
    TaskInteractionPanel* panel = TaskInteractionPanel::Instance();
    if (panel == nullptr || !IsTaskOpen()) {
        return;
    }
    // `IsTaskOpen` has already proved that `associatedTask` is set. The station's own transform
    // stands in when there is no anchor.
    panel->Show(*associatedTask, *this, customUiAnchor ? *customUiAnchor : GetTransform());
}

void TaskStation::SimulateExit() {
    if (TaskInteractionPanel* panel = TaskInteractionPanel::Instance()) {
        panel->Hide(false);
    }
}

// The order matters: the check comes first, then the effect and the authored calls, and only then
// the manager, so those calls still run with this task as the current, uncompleted one. Without a
// manager the check is passed over, and the effect and the calls run on each call.
void TaskStation::CompleteStationTask() {
    TaskManager* manager = TaskManager::Instance();
    // Once a task is completed, it stays so: a second apply would skip the next task.
    if (manager != nullptr && !IsTaskOpen()) {
        return;
    }
    // The task can be unset here only when there is no manager, since `IsTaskOpen` is false
    // without one; the title is then logged as empty.
    Log::Info("[TaskStation] Task '{}' Applied!", associatedTask ? associatedTask->taskTitle : "");
    if (completionVFX) {
        SceneObject& effect = Instantiate(*completionVFX, nullptr, Placement{GetTransform().Position()});
        effect.SetActive(true);
    }
    for (const AuthoredCall& call : onTaskCompleted) {
        call.Invoke();
    }
    if (manager != nullptr) {
        manager->CompleteCurrentTask();
    }
    SimulateExit();
}

// Nothing flies without a template and a canvas to put the copies on. The amount is only capped
// from above: 20 gives 8 icons, 3 gives 3, and zero or less gives none, as the loop in `FlyBurst`
// then has no turns.
void TaskStation::SpawnVisualBurst(ResourceType type, int totalAmount, Handle<RectTransform> destinationUI) {
    if (!resourceFlyingTemplate || UiManager::Instance() == nullptr || !UiManager::Instance()->canvas) {
        return;
    }
    Run(FlyBurst(type, std::min(totalAmount, MostBurstIcons), destinationUI));
}

// Launches the icons 0.05 seconds apart, so 8 icons leave over 7 waits, about 0.35 seconds. The
// start point and the sprite are read once, before the first icon, while the destination is read
// again as the icons fly.
Task<> TaskStation::FlyBurst(ResourceType type, int count, Handle<RectTransform> destination) {
    Vec3 origin{0};
    Handle<Sprite> sprite;
    if (const InventoryManager* inventory = InventoryManager::Instance()) {
        if (const Handle<RectTransform> icon = inventory->GetTargetIcon(type)) {
            origin = icon->GetTransform().Position();
            if (const Image* image = icon->GetObject().GetComponent<Image>()) {
                sprite = image->sprite;
            }
        }
    }
    // Zero doubles as the mark for "no inventory icon found", so an icon that sits exactly at the
    // origin is treated the same way. The burst then starts at the middle of the screen's width,
    // at a height of 50.
    if (origin == Vec3(0)) {
        origin = {Shell().ScreenSize().x / 2, 50, 0};
    }
    // Where the destination last was, for the icons still on their way when it goes.
    const auto lastEnd = std::make_shared<Vec3>(destination ? destination->GetTransform().Position() : origin);
    // `lastEnd` is shared by this routine and the tweens of all its icons. Each tween holds its
    // own reference, so the point outlives the routine, which ends soon after the last launch.
    for (int index = 0; index < count; ++index) {
        if (index > 0) {
            co_await Seconds(BurstIconSpacingSeconds);
        }
        // Looked up again on each turn, because the UI or the template may have gone during the
        // wait. Icons already launched carry on with their own tweens.
        const UiManager* ui = UiManager::Instance();
        if (ui == nullptr || !ui->canvas || !resourceFlyingTemplate) {
            co_return;
        }
        SceneObject& icon = Instantiate(*resourceFlyingTemplate, &ui->canvas->GetObject());
        icon.SetActive(true);
        icon.GetTransform().SetLocalScale(Vec3(0.5f));
        icon.GetTransform().SetPosition(origin);
        if (Image* image = FirstImage(icon); image != nullptr && sprite) {
            image->sprite = sprite;
        }
        // Takes the drop component off the copy, while the icon object itself stays in use and is
        // moved by the tween below.
        if (auto* dropItem = icon.GetComponent<ResourceDropItem>()) {
            dropItem->Destroy();
        }
        if (destination) {
            *lastEnd = destination->GetTransform().Position();
        }
        // The bend of the path is the midpoint, moved up to 200 sideways and 50 to 150 up, so that
        // each icon takes its own arc. From (100, 100) to (500, 300) the midpoint is (300, 200),
        // and the control point falls between x 100 and 500 and y 250 and 350.
        const Vec3 control =
            (origin + *lastEnd) / 2.0f + Vec3(Random::Range(-200.0f, 200.0f), Random::Range(50.0f, 150.0f), 0);
        const Handle<Transform> flying = icon.GetTransform();
        Tween::Progress(icon.GetTransform(), Random::Range(0.6f, 0.8f),
                        [flying, destination, lastEnd, origin, control](float u) {
                            if (destination) {
                                *lastEnd = destination->GetTransform().Position();
                            }
                            // A quadratic Bezier curve: at `u` = 0 it gives the origin, at 1 the
                            // destination, and at 0.5 a quarter of each plus half of the control
                            // point. As the end is read on each step, the curve bends towards a
                            // destination that moves.
                            const float rest = 1 - u;
                            flying->SetPosition(rest * rest * origin + 2 * rest * u * control + u * u * *lastEnd);
                            // The sine makes the icon swell in mid-flight: scale 0.5 at the start,
                            // 0.8 halfway and 0.5 again on arrival.
                            flying->SetLocalScale(Vec3(0.5f + 0.3f * std::sin(std::numbers::pi_v<float> * u)));
                        })
            .WithEase(Ease::InSine)
            .OnComplete([flying, destination] {
                if (AudioManager* audio = AudioManager::Instance()) {
                    audio->PlaySound("CollectResource");
                }
                if (const VibrationManager* vibration = VibrationManager::Instance()) {
                    vibration->DoVibrate(HapticPreset::LightImpact);
                }
                if (destination) {
                    Transform& target = destination->GetTransform();
                    // Icons can land closer together than the 0.1 seconds that a punch lasts.
                    // Completing the running one first brings the target to its end state, so that
                    // punches don't build on a half-changed scale.
                    Tween::CompleteAllOf(target);
                    Tween::PunchScale(target, Vec3(0.05f), 0.1f, 10, 1);
                }
                flying->GetObject().Destroy();
            });
    }
}

} // namespace ResourceCollectionDemo
