#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <map>

namespace Engine {

/// The states of a character's animation and the ways between them: which clip plays while it idles, runs or
/// attacks, and what sends it from one to another. An `Animator` plays it; many can share one, for it holds nothing
/// of any of them.
///
/// A transition goes when all its conditions hold: each parameter in `when` is set (a trigger) or true (a bool), and
/// each bool in `unless` is false. Taking it uses up the triggers in its `when`; a trigger that no transition takes
/// stays set until it is reset. Without `from` it leaves any state, though not the one it leads to unless `toSelf`.
/// With `exitTime` it waits until the state has played that many passes of its clip (1: to the end), which is how an
/// attack goes back to idling by itself. The transitions are tried in the order in which they are listed.
class AnimatorController final : public Asset {
public:
    enum class ParameterKind { Trigger, Bool };

    struct State {
        static void DeclareFields(Fields<State>& fields);

        std::string name;
        Handle<AnimationClip> clip;
        /// Clips that take turns with `clip`, one for each time the state is entered: a left and a right swipe.
        std::vector<Handle<AnimationClip>> alternates;
        float speed = 1;
    };

    struct Transition {
        static void DeclareFields(Fields<Transition>& fields);

        std::optional<std::string> from;
        std::string to;
        std::vector<std::string> when;
        std::vector<std::string> unless;
        std::optional<float> exitTime;
        /// The seconds over which the pose blends from the old state into the new.
        float fade = 0.1f;
        bool toSelf = false;

        // Filled in when the controller loads.
        std::optional<std::size_t> fromState;
        std::size_t toState = 0;
        std::vector<std::size_t> whenParameters;
        std::vector<std::size_t> unlessParameters;
    };

    static void DeclareFields(Fields<AnimatorController>& fields);
    void OnAfterLoad();

    std::span<const State> States() const { return states; }
    std::span<const Transition> Transitions() const { return transitions; }
    std::size_t DefaultState() const { return _defaultState; }
    /// Parameters go by number, in the order of their names.
    std::size_t ParameterCount() const { return parameters.size(); }
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    ParameterKind KindOf(std::size_t parameter) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

private:
    std::map<std::string, ParameterKind, std::less<>> parameters;
    std::vector<State> states;
    std::string defaultState;
    std::vector<Transition> transitions;

    std::size_t _defaultState = 0;
};

} // namespace Engine
