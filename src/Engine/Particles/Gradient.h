#pragma once

#include "Engine/Json/Codec.h"
#include "Engine/Math/Color.h"

#include <vector>

namespace Engine {

/// A colour that changes along a span from 0 to 1, such as a particle's life or a trail's length.
///
/// Its colour and its alpha are keyed apart, each at times from 0 to 1, and blended in a straight line between keys;
/// before the first key and after the last, that key holds. Without colour keys it is white, and without alpha keys
/// opaque. Keys may come in any order. A value type: copy it, change it, and hand it over at any time.
struct Gradient {
    struct ColorKey {
        static void DeclareFields(Fields<ColorKey>& fields) {
            fields.Add("color", &ColorKey::color).Add("time", &ColorKey::time);
        }
        /// Its alpha plays no part.
        Color color;
        float time = 0;
    };

    struct AlphaKey {
        static void DeclareFields(Fields<AlphaKey>& fields) {
            fields.Add("alpha", &AlphaKey::alpha).Add("time", &AlphaKey::time);
        }
        float alpha = 1;
        float time = 0;
    };

    static void DeclareFields(Fields<Gradient>& fields) {
        fields.Add("colorKeys", &Gradient::colorKeys).Add("alphaKeys", &Gradient::alphaKeys);
    }

    /// From one colour to another, alpha included.
    static Gradient Between(const Color& from, const Color& to);

    /// At `t`, clamped to 0..1.
    Color Evaluate(float t) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

} // namespace Engine
