/*
 * Builds tweens out of two closures, one that reads the start value and one that applies a
 * progress to it. The makers go through `Make`, many of them by way of `Value` or `Progress`, and
 * the constructor hands the result to the player, which owns it. A `Tween` keeps an id and a bare
 * pointer, and `Find` checks the id before it touches the pointer. Settings go through `With`,
 * which changes the playable in place and returns another reference to the same tween, so that
 * calls can be chained.
 */
#include "Engine/Tweening/Tween.h"

#include "Engine/Core/Random.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Math/Spline.h"
#include "Engine/Runtime.h"
#include "Engine/Tweening/TweenPlayer.h"

#include <algorithm>

// The makers keep a bare pointer to their target: the player has just checked it whenever it calls them.
namespace Engine {
namespace {

TweenPlayer& Player() {
    return Runtime::Current().Tweens();
}

// From 0 to 370 degrees about one axis, `Full` is at 185 halfway, while `Shortest` heads for the
// same orientation as 10 degrees. The slerp is unclamped so that a curve may overshoot the end.
Quat Between(const Quat& from, const Vec3& degrees, float progress, Turn turn) {
    return turn == Turn::Shortest ? SlerpUnclamped(from, FromEuler(degrees), progress)
                                  : FromEuler(Lerp(ToEuler(from), degrees, progress));
}

int SwingCount(int vibrato, float seconds) {
    constexpr int MostSwings = 1000;
    // Ten swings a second for 0.5 s make 5; for 0.1 s they would make 1, which is raised to 2.
    // `Fade` divides by the count less one, so it must not fall below two.
    return std::clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, MostSwings);
}

/// How much of the strength is left at the end of a swing: all after the first, none after the last.
float Fade(int swing, int count) {
    // Five swings give 1, 0.75, 0.5, 0.25 and 0. The zero at the end brings the target back to
    // rest.
    return 1 - static_cast<float>(swing) / static_cast<float>(count - 1);
}

/// The offset on the way from rest through each of `peaks` in turn. The swings get longer as they get weaker.
Vec3 Swing(const std::vector<Vec3>& peaks, float progress) {
    // The exponent below 1 hurries the early swings. With 5 peaks, a progress of 0.5 gives about
    // 3.19: a fifth of the way from the third peak to the fourth.
    const float place = std::pow(Clamp01(progress), 0.65f) * static_cast<float>(peaks.size());
    // At progress 1 the place equals the number of peaks, one past the last index. The limit keeps
    // the last peak, which is then reached in full. `peaks` must not be empty.
    const std::size_t swing = std::min(static_cast<std::size_t>(place), peaks.size() - 1);
    const Vec3 from = swing > 0 ? peaks[swing - 1] : Vec3(0);
    return Lerp(from, peaks[swing], Evaluate(Ease::InOutSine, place - static_cast<float>(swing)));
}

} // namespace

// Members are initialised in the order of their declaration. `_id` must stay declared before
// `_playable`, as it reads the pointer that is then moved away.
Tween::Tween(std::unique_ptr<Playable> playable) : _id(playable->Id()), _playable(&Player().Add(std::move(playable))) {}

Tween Tween::Progress(const Object& target, float seconds, std::function<void(float)> apply) {
    // Going from 0 to 1 makes the interpolated value the eased progress itself.
    return Value(target, [] { return 0.0f; }, std::move(apply), 1.0f, seconds);
}

Tween Tween::DelayedCall(const Object& owner, float seconds, std::function<void()> action) {
    // The action takes the place of the completion callback, so a later `OnComplete` on the result
    // replaces it.
    return Progress(owner, seconds, [](float) {}).OnComplete(std::move(action));
}

Tween Tween::Position(Handle<Transform> target, const Vec3& to, float seconds) {
    Transform* t = &*target;
    return Value(
        *t, [t] { return t->Position(); }, [t](const Vec3& position) { t->SetPosition(position); }, to, seconds);
}

Tween Tween::LocalPosition(Handle<Transform> target, const Vec3& to, float seconds) {
    Transform* t = &*target;
    return Value(
        *t, [t] { return t->LocalPosition(); }, [t](const Vec3& position) { t->SetLocalPosition(position); }, to,
        seconds);
}

Tween Tween::PositionY(Handle<Transform> target, float to, float seconds) {
    Transform* t = &*target;
    // X and Z are read afresh at each step, so something else may move them meanwhile.
    return Value(
        *t, [t] { return t->Position().y; }, [t](float y) { t->SetPosition({t->Position().x, y, t->Position().z}); },
        to, seconds);
}

// The goal is relative to the height at the start of the tween, not at its making: from 2 with a
// rise of 3, a progress of 0.5 gives 3.5.
Tween Tween::PositionYBy(Handle<Transform> target, float rise, float seconds) {
    Transform* t = &*target;
    return Make(
        *t, seconds, [t] { return t->Position().y; },
        [t, rise](float from, float progress) {
            t->SetPosition({t->Position().x, from + rise * progress, t->Position().z});
        });
}

Tween Tween::Path(Handle<Transform> target, std::vector<Vec3> points, float seconds, int resolution) {
    Transform* t = &*target;
    // The curve is built once, at the making, and takes no account of where the target stands.
    return Progress(*t, seconds, [t, spline = Spline(std::move(points), resolution)](float progress) {
        t->SetPosition(spline.PointAt(progress));
    });
}

Tween Tween::Rotation(Handle<Transform> target, const Vec3& degrees, float seconds, Turn turn) {
    Transform* t = &*target;
    // `[=]` copies `degrees` although it is a reference here, so the closure can outlive the call.
    return Make(
        *t, seconds, [t] { return t->Rotation(); },
        [=](const Quat& from, float progress) { t->SetRotation(Between(from, degrees, progress, turn)); });
}

Tween Tween::LocalRotation(Handle<Transform> target, const Vec3& degrees, float seconds, Turn turn) {
    Transform* t = &*target;
    return Make(
        *t, seconds, [t] { return t->LocalRotation(); },
        [=](const Quat& from, float progress) { t->SetLocalRotation(Between(from, degrees, progress, turn)); });
}

Tween Tween::RotationBy(Handle<Transform> target, const Vec3& degrees, float seconds) {
    Transform* t = &*target;
    // The start value serves as a record of the turn added so far, which is why `apply` takes it
    // by a reference it can change.
    return Make(
        *t, seconds, [] { return Quat(); },
        [t, degrees](Quat& added, float progress) {
            const Quat total = FromEuler(degrees * progress);
            // Takes out the turn added last time and puts in the new total, which leaves turns by
            // others in place. For 90 degrees, going from progress 0.5 to 0.6 removes 45 and adds
            // 54. Normalising stops rounding errors from piling up.
            t->SetLocalRotation(glm::normalize(t->LocalRotation() * Inverse(added) * total));
            added = total;
        });
}

Tween Tween::Scale(Handle<Transform> target, const Vec3& to, float seconds) {
    Transform* t = &*target;
    return Value(*t, [t] { return t->LocalScale(); }, [t](const Vec3& scale) { t->SetLocalScale(scale); }, to, seconds);
}

Tween Tween::PunchScale(Handle<Transform> target, const Vec3& strength, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> peaks;
    peaks.reserve(static_cast<std::size_t>(count));
    for (int swing = 0; swing < count; ++swing) {
        // With strength 1, five swings and elasticity 0.5, the peaks are 1, -0.375, 0.5, -0.125
        // and 0.
        peaks.push_back(strength * Fade(swing, count) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    Transform* t = &*target;
    // `Swing` shapes the timing itself, so the default easing is replaced by a linear one.
    return Make(
               *t, seconds, [t] { return t->LocalScale(); },
               [t, peaks](const Vec3& rest, float progress) { t->SetLocalScale(rest + Swing(peaks, progress)); })
        .WithEase(Ease::Linear);
}

Tween Tween::ShakePosition(Handle<Transform> target, float strength, float seconds, int vibrato, float randomness) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> peaks;
    float heading = Random::Range(0.0f, 360.0f);
    for (int swing = 0; swing < count; ++swing) {
        peaks.push_back(AngleAxis(heading, Forward) * Right * strength * Fade(swing, count));
        // With a `randomness` of 0 the jolts go back and forth along one line. They are drawn at
        // the making, so each round repeats them.
        heading += 180 + Random::Range(-randomness, randomness);
    }
    Transform* t = &*target;
    return Make(
               *t, seconds, [t] { return t->LocalPosition(); },
               [t, peaks](const Vec3& rest, float progress) { t->SetLocalPosition(rest + Swing(peaks, progress)); })
        .WithEase(Ease::Linear);
}

void Tween::KillAllOf(const Object& target) {
    Player().KillAllDriving(target.Id());
}

void Tween::CompleteAllOf(const Object& target) {
    Player().CompleteAllDriving(target.Id());
}

template <class Change>
Tween Tween::With(Change change) const {
    if (Playable* playable = Find()) {
        change(*playable);
    }
    return *this;
}

Tween Tween::WithEase(Ease ease) const {
    return With([&](Playable& playable) { playable.ease = ease; });
}

Tween Tween::WithEase(EaseCurve curve) const {
    // Moving out of the captured parameter works because `With` runs the change at most once.
    return With([&](Playable& playable) { playable.GetExtras().curve = std::move(curve); });
}

Tween Tween::WithDelay(float seconds) const {
    return With([&](Playable& playable) { playable.delay = ToDuration(seconds); });
}

Tween Tween::WithLoops(int rounds, Loop loop) const {
    return With([&](Playable& playable) {
        // Any negative number becomes `Forever`, and 0 becomes a single round.
        playable.rounds = rounds < 0 ? Forever : std::max(rounds, 1);
        playable.loop = loop;
    });
}

Tween Tween::InUnscaledTime() const {
    // The player has to do this, as the start time must be taken again from the other clock.
    return With([](Playable& playable) { Player().UseUnscaledTime(playable); });
}

Tween Tween::OwnedBy(const Object& owner) const {
    return With([&](Playable& playable) { playable.GetExtras().owner = owner.Id(); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](Playable& playable) { playable.GetExtras().onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](Playable& playable) { playable.GetExtras().onKill = std::move(callback); });
}

void Tween::Kill() const {
    With([](Playable& playable) { playable.Kill(); });
}

} // namespace Engine
