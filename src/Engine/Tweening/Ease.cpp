/*
 * Turns a share of time into progress, either by a fixed formula or by a curve through keys.
 * Neither way keeps any state between calls.
 */
#include "Engine/Tweening/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float InBack(float t) {
    // Makes the curve swing 10% past its start.
    constexpr float Overshoot = 1.70158f;
    return t * t * (t + Overshoot * (t - 1));
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Ends on exactly 1, whatever a formula would round to.
    if (t >= 1) {
        return 1;
    }
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::OutQuint:
        return 1 - rest * rest * rest * rest * rest;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        // `InBack` run backwards and upside down, so it swings past 1 near the end.
        return 1 - InBack(rest);
    }
    return t;
}

void EaseCurve::Key::DeclareFields(Fields<Key>& fields) {
    fields.Add("time", &Key::time).Add("value", &Key::value).Add("slope", &Key::slope);
}

void EaseCurve::DeclareFields(Fields<EaseCurve>& fields) {
    fields.Add("keys", &EaseCurve::keys);
}

float EaseCurve::Evaluate(float t) const {
    if (keys.empty()) {
        return t;
    }
    // Only a strictly later key counts, so `span` is above 0 even where two keys share a time; the
    // value then jumps to the one listed later.
    const auto next = std::ranges::find_if(keys, [t](const Key& key) { return key.time > t; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float u = (t - from.time) / span;
    // Brings in the slopes, and is 0 at both keys. Level keys from (0, 0) to (1, 1) give 0.156 at
    // `t` 0.25.
    const float bend = span * u * (1 - u) * (from.slope * (1 - u) - next->slope * u);
    return Lerp(from.value, next->value, u * u * (3 - 2 * u)) + bend;
}

} // namespace Engine
