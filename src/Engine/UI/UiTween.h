#pragma once

#include "Engine/Tweening/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

/// Tweens of the interface. Those of a rectangle count as tweens of its transform, for `Tween::KillAllOf`.
namespace Engine::UiTween {

Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds);
/// The alpha of its colour alone.
Tween Fade(Handle<Graphic> graphic, float alpha, float seconds);
Tween Fill(Handle<Image> image, float amount, float seconds);
Tween AnchoredPosition(Handle<RectTransform> rect, const Vec2& to, float seconds);
Tween SizeDelta(Handle<RectTransform> rect, const Vec2& to, float seconds);

} // namespace Engine::UiTween
