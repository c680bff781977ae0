#pragma once

#include "Engine/Tweening/Playable.h"

namespace Engine {

/// Owns the running tweens and advances them once a frame, oldest first, so that the newest has the last word.
class TweenPlayer {
public:
    explicit TweenPlayer(const FrameClock& clock) : _clock(clock) {}

    Playable& Add(std::unique_ptr<Playable> playable);
    /// Hands over a tween that has not begun; null when it isn't the player's any more.
    std::unique_ptr<Playable> Take(const Playable& playable);
    void UseUnscaledTime(Playable& playable) const;

    void Advance();
    void KillAllDriving(ObjectId target);
    void CompleteAllDriving(ObjectId target);
    /// Drops them all without any callback.
    void Clear() { _playing.clear(); }
    /// How many are playing, those that ended this frame included; for watching that nothing piles up.
    std::size_t Count() const { return _playing.size(); }

private:
    template <class Action>
    void ForEachDriving(ObjectId target, Action action);

    const FrameClock& _clock;
    /// Null where one was taken. Those that have ended stay until the next advance, as they may be on the stack.
    std::vector<std::unique_ptr<Playable>> _playing;
};

} // namespace Engine
