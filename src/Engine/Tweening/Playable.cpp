/*
 * Shows a playable at the time asked for and sees to its end. `Seek` takes off the delay, calls
 * `Begin` once and works out the round; it reports the end but leaves `Complete` to its caller.
 * Completing, killing and abandoning share `_hasEnded`, so just the first of them has an effect.
 */
#include "Engine/Tweening/Playable.h"

#include <algorithm>

namespace Engine {

Playable::~Playable() {
    // `Complete` empties this list as it resumes, so none is resumed twice; after a kill they are
    // still here.
    if (_extras) {
        std::ranges::for_each(_extras->awaiters, &RoutineHandle::ResumeSoon);
    }
}

Duration Playable::TotalLength() const {
    // Divides the limit rather than multiplying the length, so that the test itself can't
    // overflow.
    const bool isEndless = rounds == Forever || _roundLength > (Duration::max() - delay) / rounds;
    return isEndless ? Duration::max() : delay + _roundLength * rounds;
}

bool Playable::Seek(Duration time) {
    time -= delay;
    if (!_hasBegun) {
        if (time < Duration()) {
            return false;
        }
        _hasBegun = true;
        Begin();
    }
    time = std::max(time, Duration());
    if (rounds != 1) {
        return SeekAmongRounds(time);
    }
    Show(std::min(time, _roundLength));
    return time >= _roundLength;
}

bool Playable::SeekAmongRounds(Duration time) {
    // At least one tick, as an empty round would divide by zero.
    const Duration length = std::max(_roundLength, Duration(1));
    const bool isOver = rounds != Forever && (time / length >= rounds || _roundLength == Duration());
    const std::int64_t round = isOver ? rounds - 1 : time / length;
    const auto show = [this](std::int64_t inRound, Duration intoRound) {
        // Three yoyo rounds of 2 s at 3.5 s: round 1, 1.5 s into it, shown at 0.5 s.
        Show(loop == Loop::Yoyo && inRound % 2 == 1 ? _roundLength - intoRound : intoRound);
    };

    // The round being left is first shown at its end, which a jump ahead in time would otherwise
    // skip.
    if (round > _round) {
        show(_round, _roundLength);
        if (loop == Loop::Restart) {
            Rewind();
        }
    }
    _round = round;
    if (!_hasEnded) {
        show(round, isOver ? _roundLength : time % length);
    }
    return isOver;
}

void Playable::Complete() {
    if (std::exchange(_hasEnded, true) || !_extras) {
        return;
    }
    if (_extras->onComplete) {
        _extras->onComplete();
    }
    for (const RoutineHandle& awaiter : std::exchange(_extras->awaiters, {})) {
        awaiter.Resume();
    }
}

void Playable::Kill() {
    if (!CanGoOn()) {
        Abandon();
    } else if (!std::exchange(_hasEnded, true) && _extras && _extras->onKill) {
        _extras->onKill();
    }
}

void Playable::Abandon() {
    if (!std::exchange(_hasEnded, true) && _extras && _extras->onKill && _extras->owner.IsAlive()) {
        _extras->onKill();
    }
}

Playable::Extras& Playable::GetExtras() {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
    }
    return *_extras;
}

} // namespace Engine
