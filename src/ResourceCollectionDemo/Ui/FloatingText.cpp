/*
 * Each call of `Show` clears the tweens of the previous showing, resets the label and builds one
 * sequence that moves, grows and fades the text and finally deactivates the object. The movement
 * acts on the object's own transform, while scale and tilt act on the label's, so the two never
 * write to the same one. Deactivating also leads to `StopTweens`, through `OnDisable`.
 */
#include "ResourceCollectionDemo/Ui/FloatingText.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweening/Sequence.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void FloatingText::DeclareFields(Fields<FloatingText>& fields) {
    fields.Add("text", &FloatingText::text)
        .Add("floatDuration", &FloatingText::floatDuration)
        .Add("minFloatHeight", &FloatingText::minFloatHeight)
        .Add("maxFloatHeight", &FloatingText::maxFloatHeight)
        .Add("spawnPointOffsetRange", &FloatingText::spawnPointOffsetRange)
        .Add("rotationMin", &FloatingText::rotationMin)
        .Add("rotationMax", &FloatingText::rotationMax)
        .Add("startScale", &FloatingText::startScale)
        .Add("moveEase", &FloatingText::moveEase)
        .Add("fadeEase", &FloatingText::fadeEase);
}

// Tweens are killed by target, and a showing has three: this transform for the rise, the label for
// the fade, and the label's transform for the growth. A tween added on another target must be
// stopped here as well.
void FloatingText::StopTweens() const {
    Tween::KillAllOf(GetTransform());
    if (text) {
        Tween::KillAllOf(*text);
        Tween::KillAllOf(text->GetTransform());
    }
}

void FloatingText::Show(const std::string& content, const Color& colour, const Vec3& position) {
    StopTweens();
    const Vec3 start = position + Vec3(Random::Range(-spawnPointOffsetRange.x, spawnPointOffsetRange.x),
                                       Random::Range(-spawnPointOffsetRange.y, spawnPointOffsetRange.y), 0);
    GetTransform().SetPosition(start);
    if (!text) {
        return;
    }
    // The last showing left the label transparent and at full scale, so alpha goes back to 1 and
    // scale to 0 before the new tweens start.
    text->text = content;
    text->color = colour.WithAlpha(1);
    Transform& face = text->GetTransform();
    face.SetLocalScale(Vec3(0));
    face.SetLocalRotation(FromEuler({0, 0, Random::Range(rotationMin, rotationMax)}));

    const Handle<Label> label = text;
    const Sequence sequence(*this);
    // With the default 0.75 seconds, the rise takes the whole time, the growth ends at 0.375, and
    // the fade runs from 0.45 to 0.75. The callback comes after all of them. The rise is measured
    // from the shifted start: for a position at y 2 the text starts between 1.7 and 2.3 and ends
    // between 3.2 and 4.8.
    sequence
        .Append(Tween::PositionY(GetTransform(), start.y + Random::Range(minFloatHeight, maxFloatHeight), floatDuration)
                    .WithEase(moveEase))
        .Join(Tween::Scale(face, Vec3(startScale), floatDuration * 0.5f).WithEase(Ease::OutBack))
        .Insert(floatDuration * 0.6f, Tween::Value(
                                          *label, [label] { return label->color.a; },
                                          [label](float alpha) { label->color.a = alpha; }, 0.0f, floatDuration * 0.4f)
                                          .WithEase(fadeEase))
        .AppendCallback([this] { GetObject().SetActive(false); });
}

} // namespace ResourceCollectionDemo
