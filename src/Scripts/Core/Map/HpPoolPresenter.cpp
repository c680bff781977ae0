/*
 * Each trigger report from a hurt hero adds one physics step to a timer, and a full timer is
 * traded for one heal.
 */
#include "Scripts/Core/Map/HpPoolPresenter.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Core/PlayerCharacter/PlayerHpView.h"

namespace Duskar::Core::Map {

void HpPoolPresenter::DeclareFields(Engine::Fields<HpPoolPresenter>& fields) {
    fields.Add("healUpPercentage", &HpPoolPresenter::healUpPercentage);
}

void HpPoolPresenter::OnTriggerStay(Engine::Collider& other) {
    auto* hero = other.GetObject().GetComponent<Telvo::Gameplay::PlayerHpView>();
    if (hero == nullptr || hero->Hp() >= hero->MaxHp()) {
        return;
    }
    _timer += Engine::Time::PhysicsStepDuration;
    if (_timer >= StepDuration) {
        _timer = {};
        // With a maximum of 200 and the default share of 0.005, this asks for 1 point.
        hero->HealUp(hero->MaxHp() * healUpPercentage);
    }
}

} // namespace Duskar::Core::Map
