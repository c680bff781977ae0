/*
 * Plays a list of shots from one coroutine: OnStart clears them, Play goes through them in order,
 * and BeginShot starts the fades and movement of one. The tweens run beside the coroutine, which
 * waits only for the time of each shot, so two neighbours overlap while they cross-fade. A shot
 * whose handles are empty still takes up its time.
 */
#include "Scripts/Meta/StoryReel.h"

#include "Engine/Routines/Waits.h"
#include "Engine/UI/UiTween.h"

namespace Telvo::Meta {

using Engine::Ease;
using Engine::Tween;

void StoryReelShot::DeclareFields(Engine::Fields<StoryReelShot>& fields) {
    fields.Add("shot", &StoryReelShot::shot)
        .Add("picture", &StoryReelShot::picture)
        .Add("caption", &StoryReelShot::caption)
        .Add("seconds", &StoryReelShot::seconds)
        .Add("fromPosition", &StoryReelShot::fromPosition)
        .Add("toPosition", &StoryReelShot::toPosition)
        .Add("fromScale", &StoryReelShot::fromScale)
        .Add("toScale", &StoryReelShot::toScale);
}

void StoryReel::DeclareFields(Engine::Fields<StoryReel>& fields) {
    fields.Add("shots", &StoryReel::shots)
        .Add("crossFadeSeconds", &StoryReel::crossFadeSeconds)
        .Add("captionDelaySeconds", &StoryReel::captionDelaySeconds);
}

// The extra drift of the last shot is not counted: two shots of 7 s give 14, and an empty reel
// gives 0.
float StoryReel::TotalSeconds() const {
    float total = 0;
    for (const StoryReelShot& shot : shots) {
        total += shot.seconds;
    }
    return total;
}

void StoryReel::OnStart() {
    // Later shots must be clear before the first one plays, or they would be visible ahead of
    // their turn.
    for (const StoryReelShot& shot : shots) {
        if (shot.shot) {
            shot.shot->alpha = 0;
        }
    }
    Run(Play());
}

Engine::Task<> StoryReel::Play() {
    const StoryReelShot* previous = nullptr;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // This reference and `previous` point into the vector across the wait below, so `shots`
        // must not be resized while the reel plays.
        const StoryReelShot& shot = shots[i];
        // The movement outlasts the shot by the cross-fade, so a picture is still drifting as it
        // fades out: 7 s and a fade of 1.2 s make 8.2 s, and 14.2 s for the last.
        const bool last = i + 1 == shots.size();
        // The last picture keeps drifting a while longer, since it stays on screen.
        BeginShot(shot, shot.seconds + crossFadeSeconds + (last ? 6.0f : 0.0f));
        if (previous != nullptr && previous->shot) {
            Engine::UiTween::Fade(previous->shot, 0, crossFadeSeconds).WithEase(Ease::InOutSine).OwnedBy(*this);
        }
        previous = &shot;
        co_await Engine::Seconds(shot.seconds);
    }
}

void StoryReel::BeginShot(const StoryReelShot& shot, float seconds) {
    if (shot.shot) {
        Engine::UiTween::Fade(shot.shot, 1, crossFadeSeconds).WithEase(Ease::InOutSine).OwnedBy(*this);
    }
    if (shot.picture) {
        // Position and scale are put at their starting values first, as the tweens below are given
        // only where to end.
        shot.picture->SetAnchoredPosition(shot.fromPosition);
        shot.picture->GetTransform().SetLocalScale(Engine::Vec3(shot.fromScale));
        Engine::UiTween::AnchoredPosition(shot.picture, shot.toPosition, seconds)
            .WithEase(Ease::InOutSine)
            .OwnedBy(*this);
        Tween::Scale(shot.picture->GetTransform(), shot.toScale, seconds).WithEase(Ease::InOutSine).OwnedBy(*this);
    }
    if (shot.caption) {
        shot.caption->alpha = 0;
        Tween::DelayedCall(*this, captionDelaySeconds, [this, caption = shot.caption] {
            // The handle was copied when the call was set up and is tested again now, since the
            // caption may have gone during the delay.
            if (caption) {
                Engine::UiTween::Fade(caption, 1, crossFadeSeconds).WithEase(Ease::OutQuad).OwnedBy(*this);
            }
        }).OwnedBy(*this);
    }
}

} // namespace Telvo::Meta
