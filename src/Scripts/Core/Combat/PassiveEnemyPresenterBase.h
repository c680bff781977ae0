#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Base/SceneManagement/SceneName.h"
#include "Scripts/Core/Combat/HpBarPresenter.h"
#include "Scripts/Core/Combat/IDamageable.h"
#include "Scripts/Core/Combat/StatModifierData.h"
#include "Scripts/Models/EnemyType.h"

namespace CoreGame::Utils {
class CameraShakeService;
}
namespace Project::Base::Graphics {
class ShaderFlash;
}

namespace Duskar::Core::Combat {

/// Every enemy on the map: its hit points and stat entries, the flash and punch of a hit, and its death, which it
/// raises inside the hit that empties its hit points, before it shakes the camera and shrinks away.
///
/// Lifetime: its spawner owns it through an authored reference, subscribes to `OnDied` once, and brings it back with
/// `Setup` every time it spawns; between a death and the next `Setup` the object is inactive and hits are ignored. An
/// enemy that its spawner hid by day is inactive while alive, so whoever picks targets asks both
/// `GetObject().IsActiveInHierarchy()` and `IsAlive()`. The shrink and the hit feedback belong to the enemy and end
/// with it, so a scene unloaded mid-death leaves nothing behind.
class PassiveEnemyPresenterBase : public Engine::Component, public IDamageable {
public:
    using StatsList = std::vector<StatModifierData>;

    static void DeclareFields(Engine::Fields<PassiveEnemyPresenterBase>& fields);

    /// Gives fresh stats and full hit points (the whole part of the sum of all Hp entries), sets the scale to 1 and
    /// redraws the bar. Called by the spawner after it has activated and placed the enemy.
    virtual PassiveEnemyPresenterBase& Setup(StatsList newStats, StatModifierData newRewardStat,
                                             Configs::EnemyType enemyType, ::Project::Base::SceneName biome);
    /// A whole number from attack resolution; 0 for an evaded attack, which still flashes.
    void TakeDamage(float value) override;
    /// Up to the maximum; there is no test for being alive.
    void HealUp(float value) final;

    Engine::Event<>& OnDied() final { return _onDied; }
    float Hp() const final { return _hp; }
    float MaxHp() const final { return _maxHp; }
    bool IsAlive() const final { return _hp > 0; }

    Configs::EnemyType EnemyType() const { return _enemyType; }
    /// The scene that the enemy belongs to, for the biome's damage factors.
    ::Project::Base::SceneName Biome() const { return _biome; }
    Engine::Vec3 Position() const { return GetTransform().Position(); }
    /// Where weapons aim and hit numbers appear: `hitPosition`, or the enemy itself when that is unset.
    Engine::Transform& HitPoint() const { return hitPosition ? *hitPosition : GetTransform(); }
    const StatModifierData& RewardStat() const { return rewardStat; }

    void ResetScale();
    /// Shows the bar's badge for the reward stat, or for the weapon when `weaponId` is 1 or more; a stat reward
    /// without a stat shows no badge.
    void SetupRewardPresenter(int weaponId);

    /// May be unset; see `HitPoint`.
    Engine::Handle<Engine::Transform> hitPosition;
    /// The enemy's stat entries, replaced by every `Setup`: what attacks on it are resolved against, and, for an
    /// enemy that fights back, what its own attacks use.
    StatsList stats;

protected:
    PassiveEnemyPresenterBase() = default;

    /// Raises `OnDied`, then shrinks the enemy away over 0.5 s and deactivates its object.
    virtual void Die();
    /// Whenever the enemy stops being live: deactivated, disabled or about to be destroyed.
    virtual void OnObjectDisabled() {}
    /// Redraws the bar, for a subclass that changes the hit points itself.
    void UpdateHpBar();

    float _hp = 0;
    float _maxHp = 0;

private:
    void OnDisable() override { OnObjectDisabled(); }
    Engine::Task<> ShowHit();

    Engine::Handle<HpBarPresenter> hpBarPresenter;
    Engine::Handle<::Project::Base::Graphics::ShaderFlash> shaderFlash;
    StatModifierData rewardStat = StatModifierData::Null;

    Engine::Event<> _onDied;
    Configs::EnemyType _enemyType = Configs::EnemyType::Passive;
    ::Project::Base::SceneName _biome = ::Project::Base::SceneName::Undefined;
    bool _showingTakeDmgAnimation = false;
    Engine::Handle<CoreGame::Utils::CameraShakeService> _cameraShakeService;
    Engine::Tween _shrink;
};

} // namespace Duskar::Core::Combat
