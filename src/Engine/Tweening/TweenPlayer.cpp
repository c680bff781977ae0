/*
 * Keeps the running tweens in the order of their making and seeks each to the time since its
 * start. Callbacks may add, take or end tweens during a loop, so the loops go by index up to a
 * count fixed beforehand. Slots are emptied or their tweens marked as ended, and `Advance` removes
 * them after its loop.
 */
#include "Engine/Tweening/TweenPlayer.h"

#include "Engine/Core/Log.h"

namespace Engine {

Playable& TweenPlayer::Add(std::unique_ptr<Playable> playable) {
    playable->startTime = _clock.now;
    return *_playing.emplace_back(std::move(playable));
}

std::unique_ptr<Playable> TweenPlayer::Take(const Playable& playable) {
    for (std::size_t i = _playing.size(); i-- > 0;) {
        if (_playing[i].get() == &playable) {
            // Leaves an empty slot, as erasing it would shift the indices of a loop that is under
            // way.
            return std::move(_playing[i]);
        }
    }
    return nullptr;
}

void TweenPlayer::UseUnscaledTime(Playable& playable) const {
    playable.usesUnscaledTime = true;
    // The start must come from the clock it is later subtracted from, or the gap between the two
    // would count as time played.
    playable.startTime = _clock.unscaledNow;
}

void TweenPlayer::Advance() {
    bool needsSweep = false;
    // One that a callback makes is first advanced in the next frame; its time counts from now all the same.
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        // A callback that adds a tween may reallocate the vector, but the playable itself stays
        // where it is.
        Playable* playable = _playing[i].get();
        if (playable == nullptr || playable->HasEnded()) {
            needsSweep = true;
            continue;
        }
        try {
            // Comes before `Seek`, which may call closures that hold a bare pointer to the target.
            if (!playable->CanGoOn()) {
                playable->Abandon();
            } else if (playable->Seek((playable->usesUnscaledTime ? _clock.unscaledNow : _clock.now) -
                                      playable->startTime)) {
                playable->Complete();
            }
        } catch (...) {
            Log::Unhandled("a tween", std::current_exception());
            // Cleared first, since an exception from this callback would no longer be caught here.
            playable->GetExtras().onKill = nullptr;
            playable->Kill();
        }
        needsSweep |= playable->HasEnded();
    }
    if (needsSweep) {
        std::erase_if(_playing, [](const auto& playable) { return !playable || playable->HasEnded(); });
    }
}

template <class Action>
void TweenPlayer::ForEachDriving(ObjectId target, Action action) {
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        if (Playable* playable = _playing[i].get(); playable && !playable->HasEnded() && playable->Drives(target)) {
            action(*playable);
        }
    }
}

void TweenPlayer::KillAllDriving(ObjectId target) {
    ForEachDriving(target, [](Playable& playable) { playable.Kill(); });
}

void TweenPlayer::CompleteAllDriving(ObjectId target) {
    ForEachDriving(target, [](Playable& playable) {
        // An endless tween has no end to jump to, so it is killed.
        if (playable.CanGoOn() && playable.TotalLength() != Duration::max()) {
            playable.Seek(playable.TotalLength());
            playable.Complete();
        } else {
            playable.Kill();
        }
    });
}

} // namespace Engine
