#pragma once

#include "Engine/Json/Codec.h"

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, OutQuint, InSine, InOutSine, InBack, OutBack };

/// Progress at the fraction `t` of the time: 0 at 0 and 1 at 1. The "back" eases leave that range in between.
float Evaluate(Ease ease, float t);

/// An authored ease: a smooth curve through keys with given slopes.
struct EaseCurve {
    struct Key {
        static void DeclareFields(Fields<Key>& fields);

        float time = 0;
        float value = 0;
        float slope = 0;
    };

    static void DeclareFields(Fields<EaseCurve>& fields);
    /// From (0, 0) to (1, 1), level at both ends.
    static EaseCurve EaseInOut() { return {{{0, 0, 0}, {1, 1, 0}}}; }

    /// Level before the first key and after the last; linear when there are no keys.
    float Evaluate(float t) const;

    /// In the order of their times.
    std::vector<Key> keys;
};

} // namespace Engine
