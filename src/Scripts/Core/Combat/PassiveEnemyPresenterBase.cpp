/*
 * Keeps an enemy's hit points and turns each change into feedback. Setup fills them from the stat
 * entries and binds the bar; TakeDamage starts the flash and punch, subtracts, and on reaching
 * zero goes through Die to the shrink that deactivates the object. The bar is redrawn last, after
 * the death has been announced.
 */
#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"

#include "Scripts/Base/Services.h"
#include "Scripts/Base/Services/CameraShakeService.h"
#include "Scripts/Core/LightManagement/ShaderFlash.h"

#include <algorithm>
#include <cmath>

namespace Duskar::Core::Combat {

namespace {

constexpr float PunchStrength = 0.05f;
constexpr float PunchSeconds = 0.2f;
constexpr int PunchVibrato = 10;
constexpr float ShrinkSeconds = 0.5f;

} // namespace

void PassiveEnemyPresenterBase::DeclareFields(Engine::Fields<PassiveEnemyPresenterBase>& fields) {
    fields.Add("hpBarPresenter", &PassiveEnemyPresenterBase::hpBarPresenter)
        .Add("hitPosition", &PassiveEnemyPresenterBase::hitPosition)
        .Add("shaderFlash", &PassiveEnemyPresenterBase::shaderFlash);
}

PassiveEnemyPresenterBase& PassiveEnemyPresenterBase::Setup(StatsList newStats, StatModifierData newRewardStat,
                                                            Configs::EnemyType enemyType,
                                                            ::Project::Base::SceneName biome) {
    stats = std::move(newStats);
    rewardStat = newRewardStat;
    _enemyType = enemyType;
    _biome = biome;
    // A shrink still under way from the last death would take the scale back down.
    _shrink.Kill();
    ResetScale();

    float hp = 0;
    // Every Hp entry counts as an amount whatever its value type: 10.5 and 4.7 sum to 15.2, which
    // becomes 15.
    for (const StatModifierData& entry : stats) {
        if (entry.statType == StatType::Hp) {
            hp += entry.value;
        }
    }
    _hp = _maxHp = std::trunc(hp);
    // The bar reads the hit points as soon as it is bound, so they must be set by now.
    if (hpBarPresenter) {
        hpBarPresenter->Setup(*this);
    }
    _cameraShakeService = ServiceLocator::Find<CoreGame::Utils::CameraShakeService>();
    return *this;
}

void PassiveEnemyPresenterBase::TakeDamage(float value) {
    // Stops a second hit during the shrink from raising the death again.
    if (!(_hp > 0)) {
        return;
    }
    Run(ShowHit());
    // Not clamped: a hit of 5 on 3 hit points leaves -2, which still counts as dead.
    _hp -= value;
    if (!(_hp > 0)) {
        Die();
        if (_cameraShakeService) {
            _cameraShakeService->Shake(1, 1, 0.5f);
        }
    }
    UpdateHpBar();
}

void PassiveEnemyPresenterBase::HealUp(float value) {
    _hp = std::min(_hp + value, _maxHp);
    UpdateHpBar();
}

void PassiveEnemyPresenterBase::ResetScale() {
    GetTransform().SetLocalScale(Engine::Vec3(1));
}

void PassiveEnemyPresenterBase::SetupRewardPresenter(int weaponId) {
    if (!hpBarPresenter) {
        return;
    }
    // The badge is hidden only when there is neither a weapon nor a stat; a weapon id of 1 or more
    // shows it even with an undefined stat.
    if (weaponId < 1 && rewardStat.statType == StatType::Undefined) {
        hpBarPresenter->HideReward();
        return;
    }
    hpBarPresenter->SetupRewardPresenter(rewardStat, weaponId, 0);
}

void PassiveEnemyPresenterBase::Die() {
    _onDied.Raise();
    // The object stays active for the half second of the shrink although IsAlive is already false.
    // Setup kills this tween so that a revived enemy is not deactivated by it.
    _shrink = Engine::Tween::Scale(GetTransform(), 0, ShrinkSeconds).OwnedBy(*this).OnComplete([this] {
        GetObject().SetActive(false);
    });
}

void PassiveEnemyPresenterBase::UpdateHpBar() {
    if (hpBarPresenter) {
        hpBarPresenter->UpdateView();
    }
}

Engine::Task<> PassiveEnemyPresenterBase::ShowHit() {
    // Hits that land during a running punch still take hit points but add no feedback, so punches
    // do not stack on an already altered scale.
    if (_showingTakeDmgAnimation) {
        co_return;
    }
    // Looked up at the first hit when it was not authored; an enemy without the component is only
    // punched.
    if (!shaderFlash) {
        shaderFlash = GetObject().GetComponent<::Project::Base::Graphics::ShaderFlash>();
    }
    _showingTakeDmgAnimation = true;
    if (shaderFlash) {
        shaderFlash->Flash(1, -1);
    }
    co_await Engine::Tween::PunchScale(GetTransform(), Engine::Vec3(PunchStrength), PunchSeconds, PunchVibrato, 1);
    _showingTakeDmgAnimation = false;
}

} // namespace Duskar::Core::Combat
