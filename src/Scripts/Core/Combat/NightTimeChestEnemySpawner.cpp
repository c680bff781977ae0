/*
 * Extends the night spawner with what the hero meets by day. The day flag drives both sides: the
 * base handler hides or spawns the enemy, and a second handler here shows the closed model only
 * while that enemy is inactive. A kill is reported to the registry and then handed to the popup as
 * stats and weapons. Both authored objects may be unset, and the feature that uses each is then
 * skipped.
 */
#include "Scripts/Core/Combat/NightTimeChestEnemySpawner.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Meta/ChestOpenedPopup.h"

namespace Duskar::Core::Combat {

using Telvo::Gameplay::DayNightCycleService;

void NightTimeChestEnemySpawner::DeclareFields(Engine::Fields<NightTimeChestEnemySpawner>& fields) {
    fields.Inherit<NightTimeNormalEnemySpawner>()
        .Add("comeBackAtNightMessage", &NightTimeChestEnemySpawner::comeBackAtNightMessage)
        .Add("dayEnemyModel", &NightTimeChestEnemySpawner::dayEnemyModel);
}

void NightTimeChestEnemySpawner::OnStartInternal() {
    // The base call comes first so that its day handler is registered ahead of the one below,
    // which asks whether the enemy is active.
    NightTimeNormalEnemySpawner::OnStartInternal();
    if (!dayEnemyModel) {
        return;
    }
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) {
        dayEnemyModel->SetActive(isDay && !entityToSpawn->GetObject().IsActiveInHierarchy());
    });
    dayEnemyModel->SetActive(DayNightCycleService::IsDay().Value());
}

void NightTimeChestEnemySpawner::OnEnemyDiedInternal() {
    // This override replaces the base one, so it reports the kill itself; without that the
    // registry would still count the enemy as alive.
    EnemiesStateManager->NightCrawlerEnemyDied(id);
    std::vector<Telvo::Meta::ChestOpenedPopup::WeaponReward> weaponRewards;
    for (const EnemyReward& reward : rewards) {
        // An id of -1 means the reward has no weapon, so it adds nothing to the list.
        if (reward.rewardWeaponId != -1) {
            weaponRewards.push_back({reward.rewardWeaponId, reward.weaponLevel});
        }
    }
    ServiceLocator::Find<Telvo::Base::PopupManager>().OpenPopUp<Telvo::Meta::ChestOpenedPopup>().Setup(_rewardStats,
                                                                                                       weaponRewards);
}

void NightTimeChestEnemySpawner::OnTriggerEnter(Engine::Collider& other) {
    // The unset message is ruled out here because the task uses the handle without a test of its
    // own.
    if (other.GetObject().CompareTag("Player") && DayNightCycleService::IsDay().Value() && comeBackAtNightMessage) {
        Run(ShowComeBackMessage());
    }
}

Engine::Task<> NightTimeChestEnemySpawner::ShowComeBackMessage() {
    comeBackAtNightMessage->SetActive(true);
    co_await Engine::Milliseconds(MessageMilliseconds);
    // Touches meanwhile start their own waits; the first to end hides the message.
    comeBackAtNightMessage->SetActive(false);
}

} // namespace Duskar::Core::Combat
