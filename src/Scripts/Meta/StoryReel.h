#pragma once

#include "Engine/Routines/Task.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Telvo::Meta {

/// One picture of a story reel: it fades in over the one before, drifts and zooms while it is shown, and its caption
/// fades in a moment after it.
struct StoryReelShot {
    static void DeclareFields(Engine::Fields<StoryReelShot>& fields);

    /// The whole shot, picture and caption, faded in and out.
    Engine::Handle<Engine::CanvasGroup> shot;
    /// Moved from `fromPosition` to `toPosition` and scaled from `fromScale` to `toScale`.
    Engine::Handle<Engine::RectTransform> picture;
    /// May be none.
    Engine::Handle<Engine::CanvasGroup> caption;
    /// How long it is shown before the next begins to fade in.
    float seconds = 7;
    Engine::Vec2 fromPosition;
    Engine::Vec2 toPosition;
    float fromScale = 1;
    float toScale = 1.1f;
};

/// Plays its shots once, one after the other, each cross-fading into the next, and holds the last. It is the moving
/// part of the story cutscene; the pictures and words are authored in its template.
class StoryReel final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<StoryReel>& fields);

    /// The time from the first shot to the last one's full showing.
    float TotalSeconds() const;

private:
    void OnStart() override;
    Engine::Task<> Play();
    void BeginShot(const StoryReelShot& shot, float seconds);

    std::vector<StoryReelShot> shots;
    float crossFadeSeconds = 1.2f;
    float captionDelaySeconds = 0.6f;
};

} // namespace Telvo::Meta
