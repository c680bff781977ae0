/*
 * Builds the tweens out of a way to read the present value, a way to write the next one, a target
 * and a duration. Plain members go through `Tween::Member`, the rest through a pair of lambdas,
 * which copy the handle because the parameter is gone by the time they run.
 */
#include "Engine/UI/UiTween.h"

namespace Engine::UiTween {

Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds) {
    return Tween::Member(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween Fade(Handle<Graphic> graphic, float alpha, float seconds) {
    return Tween::Value(
        *graphic, [=] { return graphic->color.a; }, [=](float next) { graphic->color.a = next; }, alpha, seconds);
}

Tween Fill(Handle<Image> image, float amount, float seconds) {
    return Tween::Member(image, &Image::fillAmount, amount, seconds);
}

Tween AnchoredPosition(Handle<RectTransform> rect, const Vec2& to, float seconds) {
    // The setter moves the object at once and drops the record of its last place, so each step
    // holds.
    return Tween::Value(
        rect->GetTransform(), [=] { return rect->AnchoredPosition(); },
        [=](const Vec2& next) { rect->SetAnchoredPosition(next); }, to, seconds);
}

Tween SizeDelta(Handle<RectTransform> rect, const Vec2& to, float seconds) {
    return Tween::Value(
        rect->GetTransform(), [=] { return rect->sizeDelta; }, [=](const Vec2& next) { rect->sizeDelta = next; }, to,
        seconds);
}

} // namespace Engine::UiTween
