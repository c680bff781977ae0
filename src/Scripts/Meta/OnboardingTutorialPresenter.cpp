/*
 * Runs the one-time steps of a new player's first session, each guarded by its own saved flag.
 * Open loads the flags and sets up only the steps not yet shown: the first enemy, the cutscene
 * with the movement tutorial, the first night and the first relic. From then on events drive it,
 * and each step sets its flag and saves. The first enemy's step also pauses the day and night
 * clock, and that request is given back on the enemy's death or in OnDestroy, whichever comes
 * first.
 */
#include "Scripts/Meta/OnboardingTutorialPresenter.h"

#include "Engine/Scene/Scenes.h"
#include "Modules/MovementTutorial/MovementTutorialPresenter.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Meta/FirstNightInfoPopup.h"
#include "Scripts/Meta/FirstRelicUnlockedInfoPopup.h"
#include "Scripts/Meta/GameStoryCutscenePopup.h"
#include "Scripts/Meta/OnboardingFirstEnemyKillInfoPopup.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"

namespace Project::Base {

using Telvo::Base::PopupManager;
using Telvo::Gameplay::DayNightCycleService;
using Telvo::Modules::PersistentData::IPersistentDataService;

namespace {

// Gives the executor a task that ends at once, so a sequence whose presenter has gone does not
// hold up the queue.
Engine::Task<> Finished() {
    co_return;
}

} // namespace

void OnboardingTutorialPresenter::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("firstEnemyKillTutorialShown", &PersistentData::firstEnemyKillTutorialShown)
        .Add("cutsceneAndTutorialShown", &PersistentData::cutsceneAndTutorialShown)
        .Add("firstNightPopupShown", &PersistentData::firstNightPopupShown)
        .Add("firstRelicPopupShown", &PersistentData::firstRelicPopupShown);
}

void OnboardingTutorialPresenter::DeclareFields(Engine::Fields<OnboardingTutorialPresenter>& fields) {
    fields.Add("enemiesToDisable", &OnboardingTutorialPresenter::enemiesToDisable)
        .Add("firstEnemy", &OnboardingTutorialPresenter::firstEnemy)
        .Add("onboardingPointerToFirstEnemy", &OnboardingTutorialPresenter::onboardingPointerToFirstEnemy);
}

Engine::Task<> OnboardingTutorialPresenter::Open() {
    co_await Engine::Seconds(0.1f);
    // Loaded once and kept; a first launch, with nothing stored, starts with default flags. The
    // handlers and SaveData dereference this record, so it must be filled before anything is
    // subscribed below.
    if (!_persistentData) {
        _persistentData = ServiceLocator::Find<IPersistentDataService>()
                              .TryLoad<PersistentData>(PKey, PVersion)
                              .value_or(PersistentData());
    }

    if (_persistentData->firstEnemyKillTutorialShown) {
        onboardingPointerToFirstEnemy->SetActive(false);
    } else {
        // The clock is remembered because a set _pausedClock is also the sign that a pause request
        // is outstanding.
        _pausedClock = ServiceLocator::Find<DayNightCycleService>();
        _pausedClock->RequestPause();
        SetEnemiesActive(false);
        // Tells DayNightChanged that there are enemies to bring back; without it the first morning
        // would leave them switched off.
        _enemiesGotDisabled = true;
        onboardingPointerToFirstEnemy->SetActive(true);
        _firstEnemyDied = firstEnemy->OnDied().Subscribe(*this, [this] { OnFirstEnemyDied(); });
    }

    if (!_persistentData->cutsceneAndTutorialShown) {
        // The executor may run the sequence after this scene has gone; then there is nothing left to show.
        ServiceLocator::Find<Telvo::Meta::TaskExecutorService>().Register(
            [presenter = Engine::Handle(*this)] {
                return presenter ? presenter->ShowCutsceneAndMovementTutorialAndWaitForTheEnd() : Finished();
            },
            CutscenePriority);
    }

    if (!_persistentData->firstNightPopupShown) {
        DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { DayNightChanged(isDay); });
    }

    if (!_persistentData->firstRelicPopupShown) {
        _popupClosed = ServiceLocator::Find<PopupManager>().OnPopupClosed.Subscribe(
            *this, [this](Orvane::UIManagement::Window& window) { PopupClosed(window); });
    }
}

void OnboardingTutorialPresenter::OnDestroy() {
    // Left standing, the request would stop the clock for the rest of the launch.
    if (const auto clock = std::exchange(_pausedClock, nullptr)) {
        clock->RequestUnPause();
    }
}

void OnboardingTutorialPresenter::OnFirstEnemyDied() {
    // Ended first, so that another death signal can't open the popup a second time. Taking the
    // clock out with exchange likewise keeps OnDestroy from giving back the same pause twice.
    _firstEnemyDied.End();
    onboardingPointerToFirstEnemy->SetActive(false);
    if (const auto clock = std::exchange(_pausedClock, nullptr)) {
        clock->RequestUnPause();
    }
    ServiceLocator::Find<PopupManager>().OpenPopUp<Telvo::Meta::OnboardingFirstEnemyKillInfoPopup>().Setup(
        firstEnemy->RewardStat());
    _persistentData->firstEnemyKillTutorialShown = true;
    SaveData();
}

Engine::Task<> OnboardingTutorialPresenter::ShowCutsceneAndMovementTutorialAndWaitForTheEnd() {
    auto& popups = ServiceLocator::Find<PopupManager>();
    // The search includes inactive objects because the tutorial may be switched off until this
    // point, and an ordinary search would then miss it.
    const Engine::Handle<Telvo::Tutorial::MovementTutorialPresenter> tutorial =
        Engine::FindComponent<Telvo::Tutorial::MovementTutorialPresenter>(Engine::Inactive::Include);
    if (tutorial) {
        tutorial->GetObject().SetActive(true);
    }
    popups.OpenPopUp<Telvo::Meta::GameStoryCutscenePopup>();
    // Saved as soon as the cutscene opens, not when it ends, so quitting halfway does not bring it
    // back at the next launch.
    _persistentData->cutsceneAndTutorialShown = true;
    SaveData();
    // The task ends only when the cutscene is closed and the tutorial is inactive, in either
    // order. A popup manager or tutorial that has been destroyed counts as finished, so the wait
    // can't hang on it.
    co_await Engine::Until([popups = Engine::Handle(popups), tutorial] {
        const bool cutsceneOpen = popups && popups->IsOpen<Telvo::Meta::GameStoryCutscenePopup>();
        return !cutsceneOpen && !(tutorial && tutorial->GetObject().IsActiveInHierarchy());
    });
}

// Handles two moments in turn. The first night sets the flag and launches the popup; the next day
// finds the flag set and brings the enemies back, once.
void OnboardingTutorialPresenter::DayNightChanged(bool isDay) {
    if (!isDay && !_persistentData->firstNightPopupShown) {
        // Set before the delayed popup is launched, so another nightfall during the delay can't
        // launch it again.
        _persistentData->firstNightPopupShown = true;
        SaveData();
        Engine::Launch(OpenFirstNightPopupLater());
    } else if (isDay && _enemiesGotDisabled && _persistentData->firstNightPopupShown) {
        _enemiesGotDisabled = false;
        SetEnemiesActive(true);
    }
}

Engine::Task<> OnboardingTutorialPresenter::OpenFirstNightPopupLater() {
    co_await Engine::Milliseconds(FirstNightPopupDelayMs);
    ServiceLocator::Find<PopupManager>().OpenPopUp<Telvo::Meta::FirstNightInfoPopup>();
}

void OnboardingTutorialPresenter::PopupClosed(Orvane::UIManagement::Window& window) {
    // Every closing window arrives here. Anything but an unlock popup showing a floating stone is
    // passed over, and the subscription stays for the next one.
    const auto* unlocked = dynamic_cast<Telvo::Meta::WeaponUnlockedPopup*>(&window);
    if (unlocked == nullptr || unlocked->WeaponDataController == nullptr ||
        unlocked->WeaponDataController->WeaponConfig().category !=
            Duskar::Configs::MainCharacterWeaponCategory::FloatingStone) {
        return;
    }
    // Ended before the explanation opens, since the closing of that popup would otherwise be
    // reported here too.
    _popupClosed.End();
    ServiceLocator::Find<PopupManager>().OpenPopUp<Telvo::Meta::FirstRelicUnlockedInfoPopup>();
    _persistentData->firstRelicPopupShown = true;
    SaveData();
}

void OnboardingTutorialPresenter::SaveData() const {
    ServiceLocator::Find<IPersistentDataService>().Save(PKey, *_persistentData, PVersion);
}

void OnboardingTutorialPresenter::SetEnemiesActive(bool active) const {
    for (const auto& enemy : enemiesToDisable) {
        // An enemy may have been destroyed since the list was authored, so its handle is tested
        // before use.
        if (enemy) {
            enemy->SetActive(active);
        }
    }
}

} // namespace Project::Base
