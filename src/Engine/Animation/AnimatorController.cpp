/*
 * Describes the loadable fields of a controller and, once they are loaded, checks them and turns
 * the names in its transitions into numbers. An animator can then compare states and index
 * parameter values without looking up names at each step. State numbers follow the listed order
 * and parameter numbers the sorted order of the map, so the numbers hold only while `states` and
 * `parameters` stay unchanged.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Core/Format.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void AnimatorController::State::DeclareFields(Fields<State>& fields) {
    fields.Add("name", &State::name)
        .Add("clip", &State::clip)
        .Add("alternates", &State::alternates)
        .Add("speed", &State::speed);
}

// The resolved numbers, such as `fromState` and `whenParameters`, are not declared here, as
// `OnAfterLoad` derives them from the names.
void AnimatorController::Transition::DeclareFields(Fields<Transition>& fields) {
    fields.Add("from", &Transition::from)
        .Add("to", &Transition::to)
        .Add("when", &Transition::when)
        .Add("unless", &Transition::unless)
        .Add("exitTime", &Transition::exitTime)
        .Add("fade", &Transition::fade)
        .Add("toSelf", &Transition::toSelf);
}

void AnimatorController::DeclareFields(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters)
        .Add("states", &AnimatorController::states)
        .Add("defaultState", &AnimatorController::defaultState)
        .Add("transitions", &AnimatorController::transitions);
}

void AnimatorController::OnAfterLoad() {
    if (states.empty()) {
        throw std::invalid_argument("a controller needs a state");
    }
    // Checked before any name is resolved: `FindState` returns the first match, so a second state
    // of the same name could never be reached. The clip check lets `Animator` dereference `clip`
    // without asking.
    for (const State& state : states) {
        if (!state.clip) {
            throw std::invalid_argument(Format("the state '{}' has no clip", state.name));
        }
        // The count includes the state itself, so a unique name gives 1.
        if (std::ranges::count(states, state.name, &State::name) > 1) {
            throw std::invalid_argument(Format("more than one state is named '{}'", state.name));
        }
        // Written as a negated comparison so that NaN is refused too. A speed of 0 is allowed and
        // holds the clip still.
        if (!(state.speed >= 0)) {
            throw std::invalid_argument(Format("the speed of '{}' must not be below 0", state.name));
        }
    }
    const auto requireState = [&](const std::string& name) {
        const auto found = FindState(name);
        if (!found) {
            throw std::invalid_argument(Format("there is no state '{}'", name));
        }
        return *found;
    };
    const auto requireParameter = [&](const std::string& name) {
        const auto found = FindParameter(name);
        if (!found) {
            throw std::invalid_argument(Format("there is no parameter '{}'", name));
        }
        return *found;
    };
    // Without a name, the first listed state is the default; it exists, as an empty list was
    // refused above.
    _defaultState = defaultState.empty() ? 0 : requireState(defaultState);
    for (Transition& transition : transitions) {
        transition.fromState = transition.from ? std::optional(requireState(*transition.from)) : std::nullopt;
        transition.toState = requireState(transition.to);
        // Emptied first, so that running this again replaces the numbers rather than adding to
        // them.
        transition.whenParameters.clear();
        std::ranges::transform(transition.when, std::back_inserter(transition.whenParameters), requireParameter);
        transition.unlessParameters.clear();
        for (const std::string& name : transition.unless) {
            const std::size_t parameter = requireParameter(name);
            if (KindOf(parameter) != ParameterKind::Bool) {
                throw std::invalid_argument(Format("'unless' takes bools, and '{}' is a trigger", name));
            }
            transition.unlessParameters.push_back(parameter);
        }
        // Such a transition would hold at every step, since empty condition lists count as met.
        if (transition.whenParameters.empty() && transition.unlessParameters.empty() && !transition.exitTime) {
            throw std::invalid_argument(
                Format("a transition to '{}' needs a condition or an exit time", transition.to));
        }
        // A fade of 0 is valid and switches the pose at once.
        if (!(transition.fade >= 0)) {
            throw std::invalid_argument("a fade must not be below 0");
        }
    }
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        return std::nullopt;
    }
    // The number is the position in name order: with "attack" and "run", "run" is 1. Adding
    // "block" would make it 2, so numbers must not be kept across a change of the parameters.
    return static_cast<std::size_t>(std::distance(parameters.begin(), found));
}

AnimatorController::ParameterKind AnimatorController::KindOf(std::size_t parameter) const {
    // Walks the map from its start, the reverse of `FindParameter`. The number must be below
    // `ParameterCount()`, as nothing is checked here.
    return std::next(parameters.begin(), static_cast<std::ptrdiff_t>(parameter))->second;
}

// The result indexes `States()`, and is empty when no state has exactly this name.
std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - states.begin());
}

} // namespace Engine
