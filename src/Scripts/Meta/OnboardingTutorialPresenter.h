#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Combat/PassiveMapEntity.h"

namespace Orvane::UIManagement {
class Window;
}
namespace Telvo::Gameplay {
class DayNightCycleService;
}

namespace Project::Base {

/// Walks a new game through its first minutes, each step once in the life of a save:
/// 1. the first kill: the clock stands still, the other timed enemies of the first area are hidden and a pointer marks
///    `firstEnemy`; its death explains the reward;
/// 2. the story, told ahead of every other queued sequence, with the movement overlay over it;
/// 3. the first night, explained 1.2 s after it falls; the hidden enemies come back the next morning;
/// 4. the first floating stone, explained when its weapon-unlocked popup closes.
///
/// Lifetime: a component of the first area's scene. Its subscriptions and routines end with it; when the scene goes
/// while the first kill is pending it takes its pause request back, and a story sequence that it queued and has not
/// run yet finishes at once.
class OnboardingTutorialPresenter final : public Engine::Component {
public:
    /// Which steps were shown; each flag is saved the moment it is set.
    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        bool firstEnemyKillTutorialShown = false;
        bool cutsceneAndTutorialShown = false;
        bool firstNightPopupShown = false;
        bool firstRelicPopupShown = false;
    };

    static constexpr const char* PKey = "FirstTimeStuffPresenter";
    static constexpr int PVersion = 1;
    /// Ahead of the entrances, which queue at the largest priority.
    static constexpr int CutscenePriority = 1;
    static constexpr int FirstNightPopupDelayMs = 1200;

    static void DeclareFields(Engine::Fields<OnboardingTutorialPresenter>& fields);

private:
    void OnStart() override { Run(Open()); }
    void OnDestroy() override;

    Engine::Task<> Open();
    void OnFirstEnemyDied();
    Engine::Task<> ShowCutsceneAndMovementTutorialAndWaitForTheEnd();
    void DayNightChanged(bool isDay);
    void PopupClosed(Orvane::UIManagement::Window& window);
    void SaveData() const;
    void SetEnemiesActive(bool active) const;

    /// Outlives the scene, since the flag is saved before it waits.
    static Engine::Task<> OpenFirstNightPopupLater();

    std::vector<Engine::Handle<Engine::SceneObject>> enemiesToDisable;
    Engine::Handle<Duskar::Core::Combat::PassiveMapEntity> firstEnemy;
    Engine::Handle<Engine::SceneObject> onboardingPointerToFirstEnemy;

    std::optional<PersistentData> _persistentData;
    bool _enemiesGotDisabled = false;
    /// The clock from the pause request until the first kill takes it back; a handle, since at a quit the clock may
    /// be gone before this component.
    Engine::Handle<Telvo::Gameplay::DayNightCycleService> _pausedClock;
    Engine::Subscription _firstEnemyDied;
    Engine::Subscription _popupClosed;
};

} // namespace Project::Base
