#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Playable.h"

namespace Engine {

/// How a rotation tween gets to its angles.
enum class Turn {
    Shortest,
    /// Angle by angle through the whole difference, also beyond 360 degrees.
    Full,
};

/// Changes a value over time. This class makes tweens and refers to one; dropping it leaves the tween running, and
/// every operation does nothing once the tween has ended.
///
/// A tween reads its start value when it starts, eases out-quad unless told otherwise, goes on while its target is
/// inactive and ends silently when that is destroyed. Where two drive one value, the newer wins. It can be awaited;
/// whoever awaits a tween that is killed resumes too. Making one for a dead handle throws.
class Tween {
public:
    static constexpr int Forever = Playable::Forever;

    Tween() = default;

    /// Any value, through a getter and a setter, which are only called while `target` exists.
    template <class Get, class Set>
    static Tween Value(const Object& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to,
                       float seconds);
    /// A data member: `Tween::Member(light, &Light::intensity, 2, 0.5f)`.
    template <class T, class Owner, class V>
    static Tween Member(Handle<T> target, V Owner::* member, std::type_identity_t<V> to, float seconds) {
        V* value = &(*target.*member);
        return Value(*target, [value] { return *value; }, [value](const V& next) { *value = next; }, to, seconds);
    }
    /// Hands `apply` the eased progress from 0 to 1.
    static Tween Progress(const Object& target, float seconds, std::function<void(float)> apply);
    /// Calls `action` after a wait, unless `owner` is gone by then.
    static Tween DelayedCall(const Object& owner, float seconds, std::function<void()> action);

    static Tween Position(Handle<Transform> target, const Vec3& to, float seconds);
    static Tween LocalPosition(Handle<Transform> target, const Vec3& to, float seconds);
    /// The height in the world alone.
    static Tween PositionY(Handle<Transform> target, float to, float seconds);
    static Tween PositionYBy(Handle<Transform> target, float rise, float seconds);
    /// Along the Catmull-Rom curve through points of the world, from the first, at an even pace before easing.
    /// `resolution` is the number of pieces in which the stretch between two points is measured.
    static Tween Path(Handle<Transform> target, std::vector<Vec3> points, float seconds, int resolution = 10);

    static Tween Rotation(Handle<Transform> target, const Vec3& degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotation(Handle<Transform> target, const Vec3& degrees, float seconds,
                               Turn turn = Turn::Shortest);
    /// Adds a turn about the target's own axes to whatever else turns it.
    static Tween RotationBy(Handle<Transform> target, const Vec3& degrees, float seconds);

    static Tween Scale(Handle<Transform> target, const Vec3& to, float seconds);
    static Tween Scale(Handle<Transform> target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

    /// Swings the scale out by `strength` and lets it die away. `vibrato` is swings a second (there are at least
    /// two); `elasticity`, from 0 to 1, is how far it swings to the other side.
    static Tween PunchScale(Handle<Transform> target, const Vec3& strength, float seconds, int vibrato = 10,
                            float elasticity = 1);
    /// Jolts the local position about in its X-Y plane, fading out. Each jolt goes against the last one, give or take
    /// `randomness` degrees.
    static Tween ShakePosition(Handle<Transform> target, float strength, float seconds, int vibrato = 10,
                               float randomness = 90);

    /// Kills every tween of `target`, and every sequence with a step that is one.
    static void KillAllOf(const Object& target);
    /// The same, but those that have an end jump to it and complete.
    static void CompleteAllOf(const Object& target);

    // Settings, to be given right after the making.
    Tween WithEase(Ease ease) const;
    Tween WithEase(EaseCurve curve) const;
    Tween WithDelay(float seconds) const;
    /// `rounds` in all, or `Forever`. Going there and back is two.
    Tween WithLoops(int rounds, Loop loop = Loop::Restart) const;
    Tween InUnscaledTime() const;
    /// Also ends silently when `owner` is destroyed: for a tween whose callbacks capture something beside its target.
    Tween OwnedBy(const Object& owner) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs when it is killed, and, if it has an owner that still exists, when its target is destroyed.
    Tween OnKill(std::function<void()> callback) const;

    bool IsActive() const { return Find() != nullptr; }
    /// Stops it where it is.
    void Kill() const;

    bool await_ready() const { return !IsActive(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Suspend([this](RoutineHandle awaiter) { _playable->GetExtras().awaiters.push_back(awaiter); });
    }
    void await_resume() const {}

protected:
    /// Starts it.
    explicit Tween(std::unique_ptr<Playable> playable);

    Playable* Find() const { return _id.IsAlive() && !_playable->HasEnded() ? _playable : nullptr; }

private:
    friend class Sequence;

    /// The base of all makers: `read` gives the start value once, and `apply` gets it with each progress.
    template <class Read, class Apply>
    static Tween Make(const Object& target, float seconds, Read read, Apply apply);
    template <class Change>
    Tween With(Change change) const;

    ObjectId _id;
    Playable* _playable = nullptr;
};

template <class Read, class Apply>
Tween Tween::Make(const Object& target, float seconds, Read read, Apply apply) {
    class Eased final : public Playable {
    public:
        Eased(const Object& target, float seconds, Read read, Apply apply)
            : Playable(target.Id(), ToDuration(seconds)), _apply(std::move(apply)), _read(std::move(read)) {}

    private:
        void Begin() override { _start = _read(); }
        void Show(Duration time) override { _apply(_start, Progress(time)); }

        std::decay_t<std::invoke_result_t<Read>> _start{};
        Apply _apply;
        [[no_unique_address]] Read _read;
    };
    return Tween(std::make_unique<Eased>(target, seconds, std::move(read), std::move(apply)));
}

template <class Get, class Set>
Tween Tween::Value(const Object& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    return Make(target, seconds, std::move(get),
                [set = std::move(set), to](const auto& from, float progress) { set(Lerp(from, to, progress)); });
}

} // namespace Engine
