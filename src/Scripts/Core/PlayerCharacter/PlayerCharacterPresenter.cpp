/*
 * Creates the animation flags and passes them, with the player stats, to the hero's animation,
 * movement, weapons and health view. Creation and wiring are split over `OnCreate` and `OnStart`,
 * so the flags exist before any part receives them. The parts keep using what this object owns, so
 * it must outlive them.
 */
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"

#include "Engine/Tweening/Tween.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"

namespace Telvo::Gameplay {

void PlayerCharacterPresenter::DeclareFields(Engine::Fields<PlayerCharacterPresenter>& fields) {
    fields.Add("animationStatePresenter", &PlayerCharacterPresenter::animationStatePresenter)
        .Add("movementController", &PlayerCharacterPresenter::movementController)
        .Add("weaponsController", &PlayerCharacterPresenter::weaponsController)
        .Add("hpView", &PlayerCharacterPresenter::hpView)
        .Add("nightMoonlight", &PlayerCharacterPresenter::nightMoonlight);
}

void PlayerCharacterPresenter::OnCreate() {
    _animationStatesController = std::make_unique<Animation::PlayerAnimationStatesController>();
}

void PlayerCharacterPresenter::OnStart() {
    // Found before the wiring, because `StatsAccessor` dereferences it and the health view
    // receives a callback to that method.
    _statsService = &ServiceLocator::Find<PlayerStatsService>();
    animationStatePresenter->Setup(*_animationStatesController);
    movementController->Setup(*_animationStatesController);
    // The weapons get the turn toward a target as a callback, so they need no reference to the
    // movement controller.
    weaponsController->Setup(
        *_statsService, [this](const Engine::Transform& target) { movementController->RotateToDirection(target); });
    hpView->Setup(*_statsService, [this] { return StatsAccessor(); });
    // The subscription reports the current phase at once, so the light is right from the start.
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { OnMoonlight(isDay); });
}

void PlayerCharacterPresenter::Spawn(const Engine::Vec3& position) {
    GetTransform().SetPosition(position);
}

PlayerHpView::StatsList PlayerCharacterPresenter::StatsAccessor() const {
    return _statsService->Stats();
}

void PlayerCharacterPresenter::OnMoonlight(bool isDay) {
    if (isDay) {
        nightMoonlight->SetActive(false);
        return;
    }
    nightMoonlight->SetActive(true);
    // Put back to 0 about X at every nightfall, because the last night's tween left it at 80 and
    // the next one would otherwise have no turn to show.
    nightMoonlight->GetTransform().SetRotation(Engine::FromEuler({0, -90, -90}));
    Engine::Tween::Rotation(nightMoonlight->GetTransform(), {80, -90, -90}, 1);
}

} // namespace Telvo::Gameplay
