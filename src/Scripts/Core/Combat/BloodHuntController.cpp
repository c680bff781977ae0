/*
 * Marks one enemy as the night's prey and takes the mark off when that enemy dies or the day
 * comes. The day and night signal drives it: a late enough night starts a routine that, after a
 * short wait, picks the nearest living night enemy and listens for deaths. The spawner id stored
 * with the choice ties a later death to the marked enemy.
 */
#include "Scripts/Core/Combat/BloodHuntController.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Core/Combat/AttackerEnemyPresenter.h"
#include "Scripts/Core/Combat/NightTimeChestEnemySpawner.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Meta/BloodHuntInfoPopup.h"

#include <limits>

namespace Telvo::Gameplay {

using Duskar::Core::Combat::AttackerEnemyPresenter;
using Duskar::Core::Combat::EnemiesStateManagerService;
using Duskar::Core::Combat::NightTimeChestEnemySpawner;
using Duskar::Core::Combat::NightTimeNormalEnemySpawner;
using Modules::PersistentData::IPersistentDataService;

void BloodHuntController::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("introPopupShown", &PersistentData::introPopupShown);
}

void BloodHuntController::DeclareFields(Engine::Fields<BloodHuntController>& fields) {
    fields.Add("bloodHuntEffectPresenter", &BloodHuntController::bloodHuntEffectPresenter)
        .Add("playerTransform", &BloodHuntController::playerTransform);
}

void BloodHuntController::OnStart() {
    _enemiesStateManagerService = &ServiceLocator::Find<EnemiesStateManagerService>();
    // The record must be loaded before the subscription below, whose first call may already read
    // it. With nothing stored, a default record is used.
    _persistentData =
        ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(PKey).value_or(PersistentData());
    // The current value comes at once, so a start by night from the third night on begins a hunt.
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { DayNightChanged(isDay); });
}

void BloodHuntController::DayNightChanged(bool isDay) {
    if (isDay) {
        // Runs on every change to day, even when no hunt was on.
        bloodHuntEffectPresenter->DisableHuntEffect();
        return;
    }
    // The clock counts this night only after its subscribers have run.
    if (ServiceLocator::Find<DayNightCycleService>().DaysPassed() < FirstHuntDaysPassed) {
        return;
    }
    if (!_persistentData.introPopupShown) {
        ServiceLocator::Find<Base::PopupManager>().OpenPopUp<Meta::BloodHuntInfoPopup>();
        // Saved at once, so later nights and later launches skip the popup.
        _persistentData.introPopupShown = true;
        ServiceLocator::Find<IPersistentDataService>().Save(PKey, _persistentData);
    }
    Run(ChoosePrey());
}

Engine::Task<> BloodHuntController::ChoosePrey() {
    co_await Engine::Milliseconds(1000);
    const auto spawners = Engine::FindComponents<NightTimeNormalEnemySpawner>();
    if (spawners.empty()) {
        co_return;
    }
    // Starting from infinity lets the first fitting enemy win at any distance. With enemies at 12,
    // 7 and 9 the second is kept; at equal distances the earlier one stays.
    float best = std::numeric_limits<float>::infinity();
    Engine::Handle<AttackerEnemyPresenter> target;
    for (const auto& spawner : spawners) {
        const Engine::Handle<Duskar::Core::Combat::PassiveEnemyPresenterBase> enemy = spawner->Enemy();
        // Chest spawners never provide the prey, and a spawner without an enemy has no position to
        // measure.
        if (spawner.As<NightTimeChestEnemySpawner>() || !enemy) {
            continue;
        }
        const int id = spawner->SpawnerId();
        const float distance = Engine::Distance(enemy->Position(), playerTransform->Position());
        // Every night spawner should be registered; one that is not is passed over rather than asked about.
        if (distance < best && _enemiesStateManagerService->IsSpawnerRegistered(id) &&
            _enemiesStateManagerService->IsAlive(id)) {
            best = distance;
            _chosenEnemyId = id;
            target = enemy.As<AttackerEnemyPresenter>();
        }
    }
    if (target) {
        bloodHuntEffectPresenter->MarkToDeath(*target);
        // Prey that outlived an earlier night leaves its subscription open; without this, deaths
        // would then be heard twice.
        _enemyDiedSubscription.End();
        _enemyDiedSubscription =
            _enemiesStateManagerService->EnemyDiedEvt.Subscribe(*this, [this](int id) { OnEnemyDied(id); });
    }
}

void BloodHuntController::OnEnemyDied(int spawnerId) {
    // The event tells of other enemies' deaths too, so only the chosen spawner's id ends the hunt.
    if (spawnerId == _chosenEnemyId) {
        bloodHuntEffectPresenter->DisableHuntEffect();
        _enemyDiedSubscription.End();
    }
}

} // namespace Telvo::Gameplay
