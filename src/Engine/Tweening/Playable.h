#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Tweening/Ease.h"

#include <functional>

namespace Engine {

enum class Loop {
    /// Every round runs from the start to the end.
    Restart,
    /// Every other round runs backwards.
    Yoyo,
};

/// What a `Tween` refers to: something that can be shown at any point of its time. The player or a sequence owns it.
class Playable {
public:
    static constexpr int Forever = -1;

    /// What few tweens have, kept apart so that the many without stay small.
    struct Extras {
        ObjectId owner;
        std::optional<EaseCurve> curve;
        std::function<void()> onComplete;
        std::function<void()> onKill;
        std::vector<RoutineHandle> awaiters;
    };

    Playable(ObjectId target, Duration roundLength) : _roundLength(roundLength), _target(target) {}
    /// Lets those who still await it resume.
    virtual ~Playable();

    ObjectId Id() const { return _lifetime.Id(); }
    bool HasEnded() const { return _hasEnded; }
    /// False once its target or its owner, or for a sequence that of any step, is gone.
    bool CanGoOn() const {
        return !_target.HasExpired() && (!_extras || !_extras->owner.HasExpired()) && (!_hasSteps || StepsCanGoOn());
    }
    virtual bool Drives(ObjectId target) const { return _target == target; }
    /// With its delay and all its rounds; `Duration::max()` when it has no end.
    Duration TotalLength() const;

    /// Shows it as it is `time` after its beginning, which may lie before the last one. True at its end.
    bool Seek(Duration time);
    /// Ends it for good, with the callback and the awaiters.
    void Complete();
    void Kill();
    /// Ends it because it can't go on.
    void Abandon();

    Extras& GetExtras();
    const Extras* FindExtras() const { return _extras.get(); }

    /// The time, on its clock, of its making.
    Duration startTime{};
    Duration delay{};
    int rounds = 1;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    bool usesUnscaledTime = false;

protected:
    /// Called once, when its delay is over: the moment to read the start value.
    virtual void Begin() {}
    /// `time` lies within one round.
    virtual void Show(Duration time) = 0;
    /// Goes back to the start of a round after its end was shown.
    virtual void Rewind() {}
    virtual bool StepsCanGoOn() const { return true; }

    /// Not eased.
    float Fraction(Duration time) const {
        return time < _roundLength ? static_cast<float>(time.count()) / static_cast<float>(_roundLength.count()) : 1;
    }
    float Progress(Duration time) const {
        return _extras && _extras->curve ? _extras->curve->Evaluate(Fraction(time)) : Evaluate(ease, Fraction(time));
    }

    bool _hasSteps = false;
    Duration _roundLength;

private:
    bool SeekAmongRounds(Duration time);

    bool _hasBegun = false;
    bool _hasEnded = false;
    ObjectId _target;
    std::unique_ptr<Extras> _extras;
    std::int64_t _round = 0;
    Lifetime _lifetime;
};

} // namespace Engine
