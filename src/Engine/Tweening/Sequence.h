#pragma once

#include "Engine/Tweening/Tween.h"

namespace Engine {

/// Tweens, pauses and callbacks on one timeline, which plays as a single tween from the moment it is made.
///
/// Fill it in the same go. A tween that is put in now belongs to it, and reads its start value when its turn comes.
/// The whole ends silently when its owner, or the target of any step, is destroyed.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& owner);

    /// After everything so far.
    const Sequence& Append(Tween step) const;
    /// Together with the step that was appended last, be that an interval.
    const Sequence& Join(Tween step) const;
    const Sequence& Insert(float atSeconds, Tween step) const;
    const Sequence& AppendInterval(float seconds) const;
    /// It runs whenever the sequence passes it going forwards.
    const Sequence& AppendCallback(std::function<void()> callback) const;

private:
    class Timeline;

    Timeline* FindTimeline() const;
    void Place(Timeline& timeline, Duration at, const Tween& step) const;
};

} // namespace Engine
