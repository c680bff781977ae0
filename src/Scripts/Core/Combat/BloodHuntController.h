#pragma once

#include "Engine/Core/Subscription.h"
#include "Scripts/Core/Combat/BloodHuntEffectPresenter.h"

namespace Duskar::Core::Combat {
class EnemiesStateManagerService;
}

namespace Telvo::Gameplay {

/// The blood hunt: from the third night on, a second after nightfall, it marks the nearest living night enemy that is
/// no chest, and when that one fights back it has the trail drawn to it until it dies or day breaks. The first night
/// with a hunt explains it once in a popup, and the record remembers that it did.
///
/// A scene component that listens to the day flag for its life; the prey choice and the death it waits for belong to
/// it too. A nearest night enemy that does not fight back wins all the same: that night has no trail.
class BloodHuntController final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<BloodHuntController>& fields);

    /// The spawner id of the last prey chosen.
    int ChosenEnemyId() const { return _chosenEnemyId; }

private:
    static constexpr const char* PKey = "BloodHuntController";
    /// The nights begun before the first hunt's.
    static constexpr int FirstHuntDaysPassed = 2;

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        bool introPopupShown = false;
    };

    void OnStart() override;
    void DayNightChanged(bool isDay);
    Engine::Task<> ChoosePrey();
    void OnEnemyDied(int spawnerId);

    Engine::Handle<BloodHuntEffectPresenter> bloodHuntEffectPresenter;
    /// The hero; the prey is the night enemy nearest to it.
    Engine::Handle<Engine::Transform> playerTransform;

    Duskar::Core::Combat::EnemiesStateManagerService* _enemiesStateManagerService = nullptr;
    int _chosenEnemyId = 0;
    PersistentData _persistentData;
    Engine::Subscription _enemyDiedSubscription;
};

} // namespace Telvo::Gameplay
