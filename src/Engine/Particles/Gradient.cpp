/*
 * Finds the colour at a point of the span by running the same search over two key lists, first for
 * the colour and then for the alpha, which takes the place of the colour's own.
 */
#include "Engine/Particles/Gradient.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Math/Vectors.h"

namespace Engine {
namespace {

/// The keys' value at `t`. There are only a few, so a look at each beats keeping them sorted.
template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, float t, Value Key::* value, const Value& none) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        // Of several keys at one time the last listed counts here and the first listed counts
        // below, so two keys at 0.5 make a hard step there.
        if (key.time <= t && (before == nullptr || key.time >= before->time)) {
            before = &key;
        }
        if (key.time > t && (after == nullptr || key.time < after->time)) {
            after = &key;
        }
    }
    if (before == nullptr || after == nullptr) {
        return before != nullptr ? before->*value : after != nullptr ? after->*value : none;
    }
    // The divisor is above 0, since before->time <= t < after->time. Keys at 0.2 and 0.6 with t at
    // 0.3 blend by 0.25.
    return Lerp(before->*value, after->*value, (t - before->time) / (after->time - before->time));
}

} // namespace

Gradient Gradient::Between(const Color& from, const Color& to) {
    return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}};
}

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    const Color color = Blend(colorKeys, t, &ColorKey::color, Colors::White);
    return color.WithAlpha(Blend(alphaKeys, t, &AlphaKey::alpha, 1.0f));
}

} // namespace Engine
