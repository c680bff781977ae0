#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Listed.h"

namespace Engine {

/// Plays an `AnimatorController` on the objects below its own: the pieces of a character.
///
/// It is stepped once a frame, after the tweens, in game time, while it is live; a disabled animator keeps its state
/// and its parameters and goes on from there when it comes back. It moves only what its clips move: a piece that the
/// playing clip leaves alone goes back to where it stood when the animator first played, and whatever no clip of the
/// controller touches, its own object included, stays free for other code. A change of state blends over the
/// transition's `fade` from the pose that the pieces had at that moment.
///
/// The events of the playing clip are delivered in order of time to the live components of the animator's own object,
/// each by calling the operation of the event's name that the component declared with `Fields::Operation`. An event
/// that no component declares is ignored without a word, for a body may carry events that only some of its users
/// want. An event fires exactly once each time a pass of its clip reaches it, also when one long frame jumps over it
/// or over whole passes; the state that fades out fires nothing. An error that escapes a receiver is logged.
///
/// A parameter name that the controller lacks, or one of the other kind, is a logged error and changes nothing.
class Animator final : public Listed<Animator> {
public:
    static void DeclareFields(Fields<Animator>& fields) { fields.Add("controller", &Animator::controller); }

    /// The animation stage of the frame.
    static void AdvanceAll();

    /// Stays set until a transition takes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// False for a name that it lacks.
    bool GetBool(std::string_view name);
    /// There is one layer, 0; empty without a controller.
    const std::string& CurrentStateName(int layer = 0);
    bool IsInState(std::string_view name);
    /// Seconds into the current pass of the current state's clip.
    float StateTime() const { return _time; }

    Handle<AnimatorController> controller;

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };
    /// An object that some clip of the controller moves, and where it stood before anything did.
    struct Binding {
        Handle<Transform> transform;
        Placement rest;
        bool movesPosition = false;
        bool movesRotation = false;
        bool movesScale = false;
    };
    /// For each track of a clip, its binding, if its object was found.
    struct ClipBindings {
        const AnimationClip* clip;
        std::vector<std::optional<std::size_t>> tracks;
    };

    /// Makes ready for the controller, which may have been set since last time; false when there is none.
    bool Prepare();
    void Bind(const AnimationClip& clip);
    std::optional<std::size_t> FindParameter(std::string_view name, AnimatorController::ParameterKind kind);

    void Advance(float seconds);
    /// The first transition that may go now, among those with an exit time or those without.
    const AnimatorController::Transition* ChooseTransition(bool withExitTime) const;
    void Take(const AnimatorController::Transition& transition);
    void Enter(std::size_t state, float fade);
    void PlayClip(float seconds);
    void FireEvents(float from, float to, bool throughEnd);
    void Deliver(const AnimationClip::Event& event);
    /// The passes of the current clip played so far, with the share of this one.
    float PlayedPasses() const;
    void WorkOutPose();
    void ApplyPose();

    const AnimatorController* _controller = nullptr;
    std::vector<std::uint8_t> _values;
    std::vector<Binding> _bindings;
    std::vector<ClipBindings> _clips;
    /// How often each state has been entered, to take turns among its clips.
    std::vector<std::size_t> _entries;

    std::size_t _state = 0;
    const AnimationClip* _clip = nullptr;
    std::size_t _clipBindings = 0;
    float _time = 0;
    int _passes = 0;

    std::vector<Placement> _pose;
    std::vector<Placement> _fadeFrom;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
};

} // namespace Engine
