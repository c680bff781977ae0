/*
 * Implements the buttons of the debug panel as thin, guarded calls into the running game.
 * `DeclareDebugMembers` binds fields and buttons to one shared instance; a button then reads its
 * input fields, looks up what it needs through `ServiceFor` or a component search, and logs an
 * error and returns if something is missing or a value is unusable. The checks come before the
 * first change, so a refused press leaves the game as it was.
 */
#include "DebugOptions/LevelsDebugOptions.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/LocalNotificationManager.h"
#include "Scripts/Base/SceneManagement/SceneManagerUtils.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/EnemySpawnerTimerPresenter.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/ChestOpenedPopup.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"

#include <cmath>

namespace Log = Engine::Log;
using Duskar::Configs::DamageType;
using Duskar::Core::Combat::StatType;
using Duskar::Core::Combat::StatValueEffectType;
using Project::Base::SceneName;

namespace {

constexpr const char* Tag = "[LevelsDebugOptions]";

// A number cast to an enum may match no enumerator. `NameOf` is taken to give the bare number for
// such a value, so a value 99 without a name yields "99" on both sides and is refused.
bool IsNamed(auto value) {
    return Engine::NameOf(value) != std::to_string(static_cast<int>(value));
}

/// The service, or none, with the reason logged: the buttons may be pressed before the start-up has made it.
template <class T>
T* ServiceFor(std::string_view button, std::string_view what) {
    // Asked before `Find`, so that a missing service ends in a log line and a null result, which
    // each caller must test.
    if (!ServiceLocator::Has<T>()) {
        Log::Error("{}: {} needs the {}, which is not there yet", Tag, button, what);
        return nullptr;
    }
    return &ServiceLocator::Find<T>();
}

} // namespace

LevelsDebugOptions& LevelsDebugOptions::Current() {
    // Made on the first call and kept until the program exits, so the reference handed to the
    // panel stays valid while the app runs.
    static LevelsDebugOptions current;
    return current;
}

void LevelsDebugOptions::DeclareDebugMembers(Engine::DebugMembers<LevelsDebugOptions>& members) {
    using O = LevelsDebugOptions;
    // The first string is the category. A button shares it with the fields it reads, as
    // `CollectWeapon` does with `WeaponToCollect` under "Weapon", so the panel lists them
    // together.
    members.Button("shitty", "serializeTest", &O::serializeTest)
        .Field("Load Scene", "SceneToBeLoaded", &O::SceneToBeLoaded)
        .Button("Load Scene", "LoadSceneAdditive", &O::LoadSceneAdditive)
        .Field("Weapon", "WeaponToCollect", &O::WeaponToCollect)
        .Button("Weapon", "CollectWeapon", &O::CollectWeapon)
        .Button("Day/Night", "ChangeState", &O::ChangeState)
        .Button("Enemies", "SkipReSpawnTimers", &O::SkipReSpawnTimers)
        .Field("Stats", "StatType", &O::StatType)
        .Field("Stats", "StatDamageType", &O::StatDamageType)
        .Field("Stats", "StatValue", &O::StatValue)
        .Button("Stats", "AddStat", &O::AddStat)
        .Button("Notifs", "ScheduleTestNotif", &O::ScheduleTestNotif)
        .Button("Show Rewards", "ShowRewardsPopup", &O::ShowRewardsPopup);
}

void LevelsDebugOptions::serializeTest() {
    const auto now = Engine::Time::WallNow();
    const auto later = now + std::chrono::seconds(500);
    // Earlier minus later, so the logged value is -500.
    Log::Info("{}", std::chrono::duration<double>(now - later).count());
}

void LevelsDebugOptions::LoadSceneAdditive() {
    const std::string name = Engine::NameOf(SceneToBeLoaded);
    // `Undefined` is tested by itself because it is an enumerator and can have a name, which
    // `IsNamed` would accept.
    if (SceneToBeLoaded == SceneName::Undefined || !IsNamed(SceneToBeLoaded)) {
        Log::Error("{}: {} is no scene to load", Tag, name);
        return;
    }
    // Its context would start the game over, next to the running one.
    if (SceneToBeLoaded == SceneName::Initializer) {
        Log::Error("{}: the start-up scene is loaded once, at the launch", Tag);
        return;
    }
    if (Engine::Scenes::IsLoaded(name)) {
        Log::Error("{}: {} is loaded already", Tag, name);
        return;
    }
    // Starts a task instead of waiting for the load, so the refusals above have to come first.
    Engine::Launch(Project::Base::SceneManagerUtils::LoadScene(SceneToBeLoaded, Engine::LoadMode::Additive, false));
}

void LevelsDebugOptions::CollectWeapon() {
    // Both services are looked up before either is tested, so a press that lacks both logs both.
    auto* loadout = ServiceFor<Telvo::Project::Base::WeaponLoadoutService>("CollectWeapon", "weapon loadout");
    auto* configs = ServiceFor<Telvo::Models::ConfigurationsMaster>("CollectWeapon", "configuration");
    if (loadout == nullptr || configs == nullptr) {
        return;
    }
    // The id is a free number from the panel; it must have a configuration before the loadout sees
    // it.
    if (!configs->weaponsConfigs || !configs->weaponsConfigs->TryGetConfig(WeaponToCollect)) {
        Log::Error("{}: there is no weapon {}", Tag, WeaponToCollect);
        return;
    }
    loadout->CollectNewWeapon(WeaponToCollect, 1);
}

void LevelsDebugOptions::ChangeState() {
    if (auto* clock = ServiceFor<Telvo::Gameplay::DayNightCycleService>("ChangeState", "day and night clock")) {
        clock->SkipTimer(-1);
    }
}

void LevelsDebugOptions::SkipReSpawnTimers() {
    auto* registry =
        ServiceFor<Duskar::Core::Combat::EnemiesStateManagerService>("SkipReSpawnTimers", "enemy state registry");
    if (registry == nullptr) {
        return;
    }
    // Bound by reference so that the stored waits themselves change. The countdowns already on
    // screen are separate components and are skipped in the second loop.
    for (auto& [id, state] : registry->EnemyStates()) {
        state.reSpawnWaitTime = 1;
    }
    for (const auto& countdown : Engine::FindComponents<Duskar::Core::Combat::EnemySpawnerTimerPresenter>()) {
        countdown->SkipTimer();
    }
}

void LevelsDebugOptions::AddStat() {
    auto* stats = ServiceFor<Telvo::Gameplay::PlayerStatsService>("AddStat", "hero's stats");
    if (stats == nullptr) {
        return;
    }
    // Before `::` only types and namespaces are looked up, so `StatType::Undefined` means the enum
    // even though a field of the same name hides it elsewhere in this class. A damage type of
    // `Undefined` is not refused by itself, only one without a name.
    if (StatType == StatType::Undefined || !IsNamed(StatType) || !IsNamed(StatDamageType)) {
        Log::Error("{}: {} of {} is no stat to add", Tag, Engine::NameOf(StatType), Engine::NameOf(StatDamageType));
        return;
    }
    // The record is JSON, which holds no infinity.
    if (!std::isfinite(StatValue) || std::abs(StatValue) > LargestStat) {
        // NaN is caught by `isfinite` alone, since comparing it with the limit yields false. The
        // limit itself is allowed: 1e6 passes, as does -1e6.
        Log::Error("{}: {} is no stat value; it must lie within ±{}", Tag, StatValue, LargestStat);
        return;
    }
    stats->AddStat({StatType, StatValue, StatValueEffectType::Flat, StatDamageType});
}

void LevelsDebugOptions::ScheduleTestNotif() {
    const auto manager = Engine::FindComponent<Project::Base::LocalNotificationManager>();
    if (!manager) {
        Log::Error("{}: no loaded scene has a local notification manager", Tag);
        return;
    }
    manager->ScheduleTest();
}

void LevelsDebugOptions::ShowRewardsPopup() {
    auto* popups = ServiceFor<Telvo::Base::PopupManager>("ShowRewardsPopup", "popup manager");
    if (popups == nullptr) {
        return;
    }
    // Opening or filling the popup can fail with an exception even when the manager exists; it
    // becomes a log line here instead of leaving the button's handler.
    try {
        popups->OpenPopUp<Telvo::Meta::ChestOpenedPopup>().Setup(
            {{StatType::Damage, 0, StatValueEffectType::Flat, DamageType::Wild}}, {});
    } catch (const std::exception& error) {
        Log::Error("{}: the rewards popup didn't open: {}", Tag, error.what());
    }
}
