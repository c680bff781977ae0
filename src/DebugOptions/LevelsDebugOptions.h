#pragma once

#include "Engine/Core/DebugOptions.h"
#include "Engine/Core/Event.h"
#include "Scripts/Base/SceneManagement/SceneName.h"
#include "Scripts/Core/Combat/StatModifierData.h"

/// The testers' shortcuts: each button jumps the game to a situation worth testing, with the fields as its inputs. The
/// debug panel lists them by the categories they declare. Every button takes any field value: it does its work, or
/// logs why it can't and changes nothing, so that no value crashes the game, makes a second set of services or
/// leaves a save that can't be read again.
class LevelsDebugOptions {
public:
    // NOLINTBEGIN(readability-identifier-naming): the panel shows these names
    Project::Base::SceneName SceneToBeLoaded = Project::Base::SceneName::Undefined;
    /// A weapon id.
    int WeaponToCollect = 0;
    Duskar::Core::Combat::StatType StatType = Duskar::Core::Combat::StatType::Undefined;
    Duskar::Configs::DamageType StatDamageType = Duskar::Configs::DamageType::Undefined;
    float StatValue = 0;
    // NOLINTEND(readability-identifier-naming)

    /// With the sender and a field's name. The panel may listen; the game never raises it.
    Engine::Event<LevelsDebugOptions&, const std::string&> PropertyChanged;

    /// The one instance, made at the first use.
    static LevelsDebugOptions& Current();

    static void DeclareDebugMembers(Engine::DebugMembers<LevelsDebugOptions>& members);

    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Raise(*this, propertyName); }

    // NOLINTBEGIN(readability-identifier-naming): the panel shows these names
    /// Logs how many seconds lie from 500 s ahead back to now.
    void serializeTest();
    // NOLINTEND(readability-identifier-naming)
    /// Next to the open scenes, without becoming the last scene.
    void LoadSceneAdditive();
    /// A new weapon at level 1, or one more level of an owned one.
    void CollectWeapon();
    /// Leaves one second in the current day or night.
    void ChangeState();
    /// Every stored wait becomes one second, and every countdown on screen ends.
    void SkipReSpawnTimers();
    void AddStat();
    /// One notification a minute from now.
    void ScheduleTestNotif();
    /// The chest's popup with one stat reward.
    void ShowRewardsPopup();

    /// Larger stats are refused: sums of them would no longer be finite.
    static constexpr float LargestStat = 1e6f;
};
