/*
 * Plays steps on one timeline that is itself a `Playable`, so the player advances it like a single
 * tween. Placing a step takes its tween out of the player and into the timeline, which then turns
 * its own time into a local time for each step and seeks the tween there. Steps are kept sorted by
 * start. On a sequence that has ended, the filling calls do nothing.
 */
#include "Engine/Tweening/Sequence.h"

#include "Engine/Runtime.h"
#include "Engine/Tweening/TweenPlayer.h"

#include <algorithm>

namespace Engine {

class Sequence::Timeline final : public Playable {
public:
    explicit Timeline(const Object& owner) : Playable({}, {}) {
        GetExtras().owner = owner.Id();
        _hasSteps = true;
    }

    /// Marks the end as the place of the step appended last, and returns it.
    Duration BeginAppending() { return _lastAppended = _roundLength; }
    // After appending 2 s and then 1 s this is 2 s: `Join` starts there, while the next `Append`
    // starts at 3 s.
    Duration LastAppended() const { return _lastAppended; }
    void ExtendTo(Duration end) { _roundLength = std::max(_roundLength, end); }

    /// A step is a tween, a callback, or a tween with its callback for completion.
    void Add(Duration at, std::unique_ptr<Playable> tween, std::function<void()> onEnd) {
        const Duration length = tween ? tween->TotalLength() : Duration();
        if (length == Duration::max()) {
            throw std::logic_error("a step of a sequence can't loop forever");
        }
        ExtendTo(at + length);
        const auto place = std::ranges::upper_bound(_steps, at, {}, &Step::start);
        _steps.insert(place, {at, length, std::move(tween), std::move(onEnd)});
    }

    bool Drives(ObjectId target) const override {
        return std::ranges::any_of(_steps, [&](const Step& step) { return step.tween && step.tween->Drives(target); });
    }

private:
    // One tick before zero tells a step not yet reached from one shown at its very start. A
    // callback has length zero and runs on that difference.
    static constexpr Duration BeforeStart{-1};

    struct Step {
        Duration start;
        Duration length;
        std::unique_ptr<Playable> tween;
        std::function<void()> onEnd;
        Duration shown = BeforeStart;
    };

    bool StepsCanGoOn() const override {
        return std::ranges::all_of(_steps, [](const Step& step) { return !step.tween || step.tween->CanGoOn(); });
    }

    void Show(Duration time) override {
        // Backwards the later steps go first, so that each hands its value back to the one before it.
        const bool forwards = time >= std::exchange(_shown, time);
        // A callback may end the sequence, so that is checked before each step.
        for (std::size_t i = 0; i < _steps.size() && !HasEnded(); ++i) {
            ShowStep(_steps[forwards ? i : _steps.size() - 1 - i], time, forwards);
        }
    }

    // Clamps each step to `BeforeStart`, so that its callback can run again in the next round.
    void Rewind() override { Show(BeforeStart); }

    static void ShowStep(Step& step, Duration time, bool forwards) {
        // For a step from 2 s to 3 s, a time of 1.5 s gives `BeforeStart`, 2.5 s gives 0.5 s and 4
        // s gives 1 s, so a long frame still reaches its end.
        const Duration local = std::clamp(time - step.start, BeforeStart, step.length);
        // Skipping an unchanged local time keeps a finished step from running its callback again
        // on later frames.
        if (std::exchange(step.shown, local) == local || (step.tween && step.tween->HasEnded())) {
            return;
        }
        if (step.tween) {
            step.tween->Seek(local);
        }
        if (forwards && local == step.length && step.onEnd) {
            step.onEnd();
        }
    }

    /// By start, and in the order of their adding among equals.
    std::vector<Step> _steps;
    Duration _lastAppended{};
    Duration _shown = BeforeStart;
};

Sequence::Sequence(const Object& owner) : Tween(std::make_unique<Timeline>(owner)) {}

const Sequence& Sequence::Append(Tween step) const {
    if (Timeline* timeline = FindTimeline()) {
        Place(*timeline, timeline->BeginAppending(), step);
    }
    return *this;
}

const Sequence& Sequence::Join(Tween step) const {
    if (Timeline* timeline = FindTimeline()) {
        Place(*timeline, timeline->LastAppended(), step);
    }
    return *this;
}

// Leaves the place for `Join` as it is, but a step that reaches past the end moves where the next
// `Append` starts.
const Sequence& Sequence::Insert(float atSeconds, Tween step) const {
    if (Timeline* timeline = FindTimeline()) {
        Place(*timeline, ToDuration(atSeconds), step);
    }
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    if (Timeline* timeline = FindTimeline()) {
        timeline->ExtendTo(timeline->BeginAppending() + ToDuration(seconds));
    }
    return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> callback) const {
    if (Timeline* timeline = FindTimeline()) {
        timeline->Add(timeline->BeginAppending(), nullptr, std::move(callback));
    }
    return *this;
}

Sequence::Timeline* Sequence::FindTimeline() const {
    // The cast holds because the constructor hands over a `Timeline`; null stays null.
    return static_cast<Timeline*>(Find());
}

void Sequence::Place(Timeline& timeline, Duration at, const Tween& step) const {
    const Playable* playable = step.Find();
    if (playable == nullptr || playable == &timeline) {
        return;
    }
    if (std::unique_ptr<Playable> tween = Runtime::Current().Tweens().Take(*playable)) {
        // The timeline seeks its tweens and doesn't complete them, so the callback is carried
        // beside the tween for `ShowStep` to run.
        std::function<void()> onEnd = tween->FindExtras() != nullptr ? tween->FindExtras()->onComplete : nullptr;
        timeline.Add(at, std::move(tween), std::move(onEnd));
    }
}

} // namespace Engine
