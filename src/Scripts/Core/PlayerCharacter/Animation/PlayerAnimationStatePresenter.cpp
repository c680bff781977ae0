/*
 * Chooses which animator state of the hero plays, and answers clip events with footsteps and
 * roars. A raised flag change reaches `DecideState`, which ranks the flags and calls
 * `ActiveState`; that switches the other states off before it switches the chosen one on.
 * `SetThingsUp` builds the states for the animator of the active body and must finish once before
 * any flag change is heard. The sounds take a separate path: both bodies' clip events stay
 * subscribed from `Setup` on, whatever the phase.
 */
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStatePresenter.h"

#include "Engine/Core/Random.h"
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStates.h"

#include <algorithm>

namespace Telvo::Gameplay::Animation {

void PlayerAnimationStatePresenter::DeclareFields(Engine::Fields<PlayerAnimationStatePresenter>& fields) {
    fields.Add("playerAnimatorProvider", &PlayerAnimationStatePresenter::playerAnimatorProvider)
        .Add("playerAnimationEventsProvider", &PlayerAnimationStatePresenter::playerAnimationEventsProvider)
        .Add("feetSfx", &PlayerAnimationStatePresenter::feetSfx)
        .Add("roars", &PlayerAnimationStatePresenter::roars);
}

void PlayerAnimationStatePresenter::Setup(PlayerAnimationStatesController& animationStatesController) {
    // The volume is set once here, while each roar rewrites only the pitch of these shared
    // options.
    _roarSoundOptions.volume = 1.5f;
    // Stored before the first launch of the set-up, which reads it after its wait.
    _animationStatesController = &animationStatesController;
    Run(SetThingsUp());
    // The greeting with the current value launches the set-up a second time; both end with the same states.
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool) { Run(SetThingsUp()); });
    playerAnimationEventsProvider.nightThing->OnFeetTouchesGround.Subscribe(*this, [this] { FeetTouchesGround(); });
    playerAnimationEventsProvider.nightThing->OnStartingMeleeAttackEvt.Subscribe(*this, [this](int i) { Roar(i); });
    playerAnimationEventsProvider.dayThing->OnFeetTouchesGround.Subscribe(*this, [this] { FeetTouchesGround(); });
}

namespace {

// `typeid` on a reference to a polymorphic type yields the type of the object itself, so an
// `IdleAnimationState` seen through its base still compares as `IdleAnimationState`.
std::type_index TypeOf(const PlayerAnimationStateBase& state) {
    return typeid(state);
}

} // namespace

template <class T>
void PlayerAnimationStatePresenter::ActiveState() {
    // States are found by their class, so the order of the list has no meaning. The state classes
    // are final siblings, so at most one entry matches.
    const auto found =
        std::ranges::find_if(_states, [](const auto& state) { return dynamic_cast<const T*>(state.get()) != nullptr; });
    if (found == _states.end()) {
        return;
    }
    const auto& exceptions = (*found)->ExceptionList();
    for (const auto& state : _states) {
        // A state named in the chosen state's exception list is left as it is; the others are
        // switched off first, so the chosen state is the last to act on the animator.
        if (state != *found && std::ranges::find(exceptions, TypeOf(*state)) == exceptions.end()) {
            state->DeActive();
        }
    }
    (*found)->Active();
}

void PlayerAnimationStatePresenter::DecideState(const PlayerAnimationStatesController& flags) {
    // While the attack flag is up, the flags below are not consulted.
    if (flags.isAttacking) {
        ActiveState<ClawAttackAnimationState>();
        return;
    }
    if (flags.isIdle) {
        // An attack that ends while the hero stands arrives here with `isIdle` true and the
        // attack's setter as the last one called, so `IdleAttackAnimationState` is chosen over the
        // plain idle.
        if (flags.wasAttacking()) {
            ActiveState<IdleAttackAnimationState>();
        } else {
            ActiveState<IdleAnimationState>();
        }
    }
    if (flags.isRunning) {
        ActiveState<RunningAnimationState>();
    }
    // These checks are not exclusive, and the last match wins: with `isIdle` and `isDead` both
    // true, idle is activated first and dead right after it.
    if (flags.isDead) {
        ActiveState<DeadAnimationState>();
    }
}

Engine::Task<> PlayerAnimationStatePresenter::SetThingsUp() {
    co_await Engine::Milliseconds(100);
    // Ends the subscription of an earlier run, so that overlapping runs leave one listener and no
    // flag change meets an emptied list. Nothing below suspends, so another run cannot cut in
    // halfway.
    _decideSubscription.End();
    const Engine::Handle<Engine::Animator> animator = playerAnimatorProvider.GetActiveOne();
    _states.clear();
    _states.push_back(std::make_unique<IdleAnimationState>(animator));
    _states.push_back(std::make_unique<RunningAnimationState>(animator));
    _states.push_back(std::make_unique<ClawAttackAnimationState>(animator));
    _states.push_back(std::make_unique<IdleAttackAnimationState>(animator));
    _states.push_back(std::make_unique<DeadAnimationState>(animator));
    _decideSubscription = _animationStatesController->OnDecideState.Subscribe(
        *this, [this](const PlayerAnimationStatesController& flags) { DecideState(flags); });
    // A body that has just been shown would otherwise stand in its idle pose until some flag changed.
    DecideState(*_animationStatesController);
}

void PlayerAnimationStatePresenter::FeetTouchesGround() const {
    Engine::PlayOptions options;
    // The options are made anew for each step, so the random shifts do not add up.
    options.pitch += Engine::Random::Range(-0.15f, 0.15f);
    Engine::Sounds().Play(feetSfx, options);
}

void PlayerAnimationStatePresenter::Roar(int attackNumber) {
    // The number comes from a clip event and may have no sound: with three roars, 0 to 2 play,
    // while -1 and 3 stay silent.
    if (attackNumber < 0 || attackNumber >= static_cast<int>(roars.size())) {
        return;
    }
    // Assigned rather than added, since these options persist between roars; the pitch stays
    // between 0.85 and 1.15.
    _roarSoundOptions.pitch = 1 + Engine::Random::Range(-0.15f, 0.15f);
    Engine::Sounds().Play(roars[static_cast<std::size_t>(attackNumber)], _roarSoundOptions);
}

} // namespace Telvo::Gameplay::Animation
