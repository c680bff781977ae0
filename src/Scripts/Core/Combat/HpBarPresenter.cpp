/*
 * Shows a damageable's health as a number and a bar, and the reward for killing it as an icon with
 * a text. `Setup` must come first, since `UpdateView` does nothing without a damageable; after
 * that, each call reads the current health anew. The canvas is turned with the main camera every
 * frame.
 */
#include "Scripts/Core/Combat/HpBarPresenter.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"
#include "Scripts/Utils/TextLabelUtils.h"

#include <algorithm>

namespace Duskar::Core::Combat {

using Telvo::Ui::Utils::TextLabelUtils;

namespace {

// Looks along the camera's direction rather than at the camera, so bars at the edge of the screen
// don't tilt.
void FaceTheView(Engine::Transform& canvas, const Engine::Transform& camera) {
    canvas.LookAt(canvas.Position() + camera.Forward());
}

Engine::Handle<Engine::Transform> MainCameraTransform() {
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::Main();
    return camera ? Engine::Handle<Engine::Transform>(camera->GetTransform()) : nullptr;
}

} // namespace

void HpBarPresenter::DeclareFields(Engine::Fields<HpBarPresenter>& fields) {
    fields.Add("hpTxt", &HpBarPresenter::hpTxt)
        .Add("hbBar", &HpBarPresenter::hbBar)
        .Add("rewardIcon", &HpBarPresenter::rewardIcon)
        .Add("rewardValue", &HpBarPresenter::rewardValue);
}

void HpBarPresenter::OnCreate() {
    _cam = MainCameraTransform();
}

// Keeps a plain pointer, so the damageable must live for as long as `UpdateView` may be called.
void HpBarPresenter::Setup(IDamageable& damageable) {
    _damageable = &damageable;
    UpdateView();
}

void HpBarPresenter::UpdateView() {
    if (_damageable == nullptr) {
        return;
    }
    const float hp = _damageable->Hp();
    const float maxHp = _damageable->MaxHp();
    // A hit that leaves -12 shows as 0.
    hpTxt->text = TextLabelUtils::GetValueRoundedReadyToPrint(std::max(hp, 0.0f));
    // A bar without a maximum stays empty rather than filling with what a division by 0 gives.
    const float fill = maxHp > 0 ? Engine::Clamp01(hp / maxHp) : 0;
    Engine::Tween::Member(hbBar, &Engine::Image::fillAmount, fill, 0.1f);
}

void HpBarPresenter::SetupRewardPresenter(const StatModifierData& statReward, int weaponId, int /*weaponLevel*/) {
    const auto& configs = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>();
    rewardIcon->GetObject().SetActive(true);
    rewardValue->GetObject().SetActive(true);
    // Ids below 1 mean no weapon, which includes the spawner's -1.
    if (weaponId < 1) {
        rewardValue->text = "+" + TextLabelUtils::GetValueRoundedReadyToPrint(statReward.value);
        rewardIcon->sprite = configs.statsIconsContainer->GetIcon(statReward);
        // Both branches set the scale, so a bar that showed a weapon before returns to normal
        // size.
        rewardIcon->GetTransform().SetLocalScale(Engine::Vec3(1));
    } else {
        if (const auto weapon = configs.weaponsConfigs->TryGetConfig(weaponId)) {
            rewardIcon->sprite = weapon->icon;
        } else {
            // The icon keeps its earlier sprite, while the text and the scale still change.
            Engine::Log::Error("NO SUCH WEAPON WITH ID: {0}", weaponId);
        }
        rewardValue->text = "Relic";
        rewardIcon->GetTransform().SetLocalScale(Engine::Vec3(1.5f));
    }
}

void HpBarPresenter::HideReward() {
    rewardIcon->GetObject().SetActive(false);
    rewardValue->GetObject().SetActive(false);
}

void HpBarPresenter::OnLateUpdate() {
    // Without a main camera at creation, the bar keeps its own rotation.
    if (_cam) {
        FaceTheView(GetTransform(), *_cam);
    }
}

} // namespace Duskar::Core::Combat
