/*
 * Turns a controller's states and clips into poses on scene objects. `Prepare` notices a changed
 * controller, binds its clips to objects and enters the default state; the parameter and state
 * queries go through it too, so they work before the first step. A step then picks a transition,
 * plays the clip and its events, and writes the pose. `_bindings`, `_pose` and `_fadeFrom` share
 * one numbering, which the track lists in `_clips` point into, so they must be rebuilt together.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Tweening/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Kind = AnimatorController::ParameterKind;

// `CurrentStateName` returns a reference, so its empty answer needs an object that outlives the
// call.
const std::string NoState;

} // namespace

void Animator::AdvanceAll() {
    // A receiver of an event may enable or disable animators, which changes the list.
    const std::vector<Animator*> animators(AllLive().begin(), AllLive().end());
    // Read once, so that all animators of this step advance by the same time.
    const float seconds = Time::Delta();
    for (Animator* animator : animators) {
        // Asked again for each one, since an event fired by an earlier animator in the copy may
        // have disabled this one.
        if (animator->IsLive()) {
            Log::Guarded("an animator", [&] { animator->Advance(seconds); });
        }
    }
}

// `FindParameter` runs `Prepare` first, so `_values` already fits the current controller. Setting
// a new controller resets the values, so parameters have to be set after it.
void Animator::SetTrigger(std::string_view name) {
    if (const auto parameter = FindParameter(name, Kind::Trigger)) {
        _values[*parameter] = 1;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto parameter = FindParameter(name, Kind::Trigger)) {
        _values[*parameter] = 0;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const auto parameter = FindParameter(name, Kind::Bool)) {
        _values[*parameter] = value ? 1 : 0;
    }
}

bool Animator::GetBool(std::string_view name) {
    const auto parameter = FindParameter(name, Kind::Bool);
    return parameter && _values[*parameter] != 0;
}

const std::string& Animator::CurrentStateName(int layer) {
    if (layer != 0) {
        Log::Error("the animator of '{}' has only layer 0, not {}", GetObject().Name(), layer);
        return NoState;
    }
    return Prepare() ? _controller->States()[_state].name : NoState;
}

bool Animator::IsInState(std::string_view name) {
    return Prepare() && _controller->States()[_state].name == name;
}

// Returns a number that is valid in `_values` only until the controller changes. Each failure is
// logged here, so callers just do nothing on an empty result.
std::optional<std::size_t> Animator::FindParameter(std::string_view name, Kind kind) {
    if (!Prepare()) {
        Log::Error("the animator of '{}' has no controller, so no parameter '{}'", GetObject().Name(), name);
        return std::nullopt;
    }
    const auto parameter = _controller->FindParameter(name);
    if (!parameter) {
        Log::Error("the controller '{}' of '{}' has no parameter '{}'", _controller->Path(), GetObject().Name(), name);
        return std::nullopt;
    }
    if (_controller->KindOf(*parameter) != kind) {
        Log::Error("'{}' of the controller '{}' is a {}, not a {}", name, _controller->Path(),
                   NameOf(_controller->KindOf(*parameter)), NameOf(kind));
        return std::nullopt;
    }
    return parameter;
}

bool Animator::Prepare() {
    const AnimatorController* wanted = controller.Get();
    // The usual case: nothing changed. Two null pointers also match, which is why the answer still
    // depends on there being a controller.
    if (wanted == _controller) {
        return _controller != nullptr;
    }
    // The pieces stand where the old controller left them; the new one takes that as their rest.
    _controller = wanted;
    _bindings.clear();
    _clips.clear();
    if (_controller == nullptr) {
        return false;
    }
    _values.assign(_controller->ParameterCount(), 0);
    _entries.assign(_controller->States().size(), 0);
    // All clips are bound before `Enter`, which looks up the chosen clip in `_clips`, and before
    // the pose is sized from the bindings.
    for (const AnimatorController::State& state : _controller->States()) {
        Bind(*state.clip);
        for (const Handle<AnimationClip>& clip : state.alternates) {
            if (clip) {
                Bind(*clip);
            }
        }
    }
    _pose.resize(_bindings.size());
    // `Enter` copies `_pose` into `_fadeFrom`, so the pose must hold sensible values by now.
    std::ranges::transform(_bindings, _pose.begin(), &Binding::rest);
    _fadeSeconds = 0;
    Enter(_controller->DefaultState(), 0);
    return true;
}

// Gives each track of the clip the number of its object's binding, adding a binding where none
// exists. A clip used by several states is bound once.
void Animator::Bind(const AnimationClip& clip) {
    if (std::ranges::find(_clips, &clip, &ClipBindings::clip) != _clips.end()) {
        return;
    }
    ClipBindings& bound = _clips.emplace_back(&clip);
    for (const AnimationClip::Track& track : clip.Tracks()) {
        SceneObject* object = track.path.empty() ? &GetObject() : GetObject().FindChild(track.path);
        if (object == nullptr) {
            Log::Error("the clip '{}' moves '{}', which '{}' does not have", clip.Path(), track.path,
                       GetObject().Name());
            // The empty slot keeps the list in step with the clip's tracks, because `WorkOutPose`
            // uses one index for both.
            bound.tracks.emplace_back();
            continue;
        }
        Transform& transform = object->GetTransform();
        // One binding per object, however many clips move it, so that they all blend in the same
        // pose slot and share one rest.
        auto binding =
            std::ranges::find_if(_bindings, [&](const Binding& b) { return b.transform.Get() == &transform; });
        if (binding == _bindings.end()) {
            binding = _bindings.insert(
                _bindings.end(),
                {transform, {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()}});
        }
        // The flags gather over all clips, so a part that only one clip moves is still written,
        // and returned to rest, while another plays.
        binding->movesPosition |= !track.position.empty();
        binding->movesRotation |= !track.rotation.empty();
        binding->movesScale |= !track.scale.empty();
        // Stored as an index, since `_bindings` may still grow and move its elements.
        bound.tracks.emplace_back(static_cast<std::size_t>(binding - _bindings.begin()));
    }
}

void Animator::Advance(float seconds) {
    if (!Prepare()) {
        return;
    }
    // Transitions without an exit time go before the clip plays, so a trigger set since the last
    // step takes effect in this one. Those with an exit time wait until the clip has moved on. One
    // step can therefore take two transitions.
    if (const auto* transition = ChooseTransition(false)) {
        Take(*transition);
    }
    PlayClip(seconds * _controller->States()[_state].speed);
    if (const auto* transition = ChooseTransition(true)) {
        Take(*transition);
    }
    // The fade runs in plain seconds, so a state's speed changes its clip but not the length of
    // the blend.
    _fadeElapsed += seconds;
    WorkOutPose();
    ApplyPose();
}

const AnimatorController::Transition* Animator::ChooseTransition(bool withExitTime) const {
    for (const AnimatorController::Transition& transition : _controller->Transitions()) {
        if (transition.exitTime.has_value() != withExitTime) {
            continue;
        }
        // With a `fromState`, only that state matters and `toSelf` plays no part. Without one, a
        // transition to state 2 is skipped while state 2 plays, unless `toSelf` is set.
        if (transition.fromState ? *transition.fromState != _state
                                 : transition.toState == _state && !transition.toSelf) {
            continue;
        }
        // An empty list of conditions holds, so a transition with only an exit time goes as soon
        // as enough passes are played.
        const bool holds =
            std::ranges::all_of(transition.whenParameters, [&](std::size_t p) { return _values[p] != 0; }) &&
            std::ranges::none_of(transition.unlessParameters, [&](std::size_t p) { return _values[p] != 0; }) &&
            (!transition.exitTime || PlayedPasses() >= *transition.exitTime);
        if (holds) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Take(const AnimatorController::Transition& transition) {
    for (const std::size_t parameter : transition.whenParameters) {
        if (_controller->KindOf(parameter) == Kind::Trigger) {
            _values[parameter] = 0;
        }
    }
    // Must come before `Enter`, which copies `_pose` as the start of the fade and resets the
    // clock. When a fade is still running, the copy holds the half-blended pose, so the new fade
    // starts without a jump.
    WorkOutPose();
    Enter(transition.toState, transition.fade);
}

void Animator::Enter(std::size_t state, float fade) {
    const AnimatorController::State& entered = _controller->States()[state];
    // With two alternates the entries 0, 1, 2, 3 give the turns 0, 1, 2, 0: the main clip, both
    // alternates, then the main clip again. An empty alternate keeps its turn but plays the main
    // clip.
    const std::size_t turn = _entries[state]++ % (entered.alternates.size() + 1);
    _state = state;
    _clip = turn == 0 || !entered.alternates[turn - 1] ? entered.clip.Get() : entered.alternates[turn - 1].Get();
    _clipBindings = static_cast<std::size_t>(std::ranges::find(_clips, _clip, &ClipBindings::clip) - _clips.begin());
    _time = 0;
    _passes = 0;
    _fadeFrom = _pose;
    _fadeSeconds = fade;
    _fadeElapsed = 0;
}

void Animator::PlayClip(float seconds) {
    const float length = _clip->Length();
    const float before = _time;
    const float end = before + seconds;
    if (!_clip->Loops()) {
        // The time stays at the length once reached. Later calls then have `from` equal to `to`,
        // so events at the end do not fire again.
        _time = std::min(end, length);
        FireEvents(before, _time, _time >= length);
        return;
    }
    // Each pass is walked in its own seconds, and the next frame starts exactly where this one ended, so that no
    // rounding can fire an event twice or skip it.
    const float rest = std::fmod(end, length);
    // With length 1, a step of 2.5 from 0.75 ends at 3.25: the rest is 0.25 and the passes are 3.
    // That fires 0.75 to 1, two whole passes, then 0 to 0.25. Rounding absorbs small errors in the
    // division.
    const int passes = RoundToInt((end - rest) / length);
    if (passes == 0) {
        FireEvents(before, rest, false);
    } else {
        FireEvents(before, length, true);
        for (int pass = 1; pass < passes; ++pass) {
            FireEvents(0, length, true);
        }
        FireEvents(0, rest, false);
    }
    _time = rest;
    _passes += passes;
}

// The span includes `from` but not `to`, so an event on the border of two steps fires in the later
// one. `throughEnd` includes `to` as well, since no later span of that pass would reach an event
// at the clip's end.
void Animator::FireEvents(float from, float to, bool throughEnd) {
    if (!(to > from)) {
        return;
    }
    const std::size_t state = _state;
    const AnimationClip* clip = _clip;
    for (const AnimationClip::Event& event : clip->Events()) {
        if (event.time >= from && (event.time < to || (throughEnd && event.time <= to))) {
            Deliver(event);
            if (_state != state || _clip != clip || _controller != controller.Get()) {
                // A receiver changed what plays; the rest of this pass is not played.
                return;
            }
        }
    }
}

void Animator::Deliver(const AnimationClip::Event& event) {
    for (const auto& component : GetObject().Components()) {
        if (!component->IsLive()) {
            continue;
        }
        const auto& operations = component->Type().fields.operations;
        const auto operation = std::ranges::find(operations, event.operation, &FieldList::Operation::name);
        if (operation != operations.end()) {
            // The cast to `void*` yields the start of the complete object, whatever base the
            // component pointer refers to. Each call has its own guard, so an error in one
            // receiver does not keep the event from the next.
            Log::Guarded(event.operation,
                         [&] { operation->invoke(dynamic_cast<void*>(component.get()), event.argument.value_or(0)); });
        }
    }
}

// Two full passes and 0.5 seconds of a 2 second clip make 2.25. A clip that does not loop never
// adds to `_passes`, so its result stops at 1.
float Animator::PlayedPasses() const {
    return static_cast<float>(_passes) + _time / _clip->Length();
}

void Animator::WorkOutPose() {
    // Starting from rest rather than from the last pose is what brings back pieces, or single
    // parts of them, that the current clip does not move.
    std::ranges::transform(_bindings, _pose.begin(), &Binding::rest);
    const ClipBindings& bound = _clips[_clipBindings];
    for (std::size_t track = 0; track < bound.tracks.size(); ++track) {
        if (!bound.tracks[track]) {
            continue;
        }
        const AnimationClip::Sample sample = _clip->Evaluate(track, _time);
        Placement& placement = _pose[*bound.tracks[track]];
        placement.position = sample.position.value_or(placement.position);
        placement.rotation = sample.rotation.value_or(placement.rotation);
        placement.scale = sample.scale.value_or(placement.scale);
    }
    // A fade of 0 skips this block, which also avoids dividing by 0. At 0.05 seconds of a 0.1
    // second fade, the share is 0.5 before easing.
    if (_fadeElapsed < _fadeSeconds) {
        const float weight = Evaluate(Ease::InOutSine, _fadeElapsed / _fadeSeconds);
        for (std::size_t i = 0; i < _pose.size(); ++i) {
            _pose[i] = {Lerp(_fadeFrom[i].position, _pose[i].position, weight),
                        Slerp(_fadeFrom[i].rotation, _pose[i].rotation, weight),
                        Lerp(_fadeFrom[i].scale, _pose[i].scale, weight)};
        }
    }
}

void Animator::ApplyPose() {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& binding = _bindings[i];
        Transform* transform = binding.transform.Get();
        // The object may be gone; its slot stays, so the other indices remain right.
        if (transform == nullptr) {
            continue;
        }
        if (binding.movesPosition) {
            transform->SetLocalPosition(_pose[i].position);
        }
        if (binding.movesRotation) {
            transform->SetLocalRotation(_pose[i].rotation);
        }
        if (binding.movesScale) {
            transform->SetLocalScale(_pose[i].scale);
        }
    }
}

} // namespace Engine
