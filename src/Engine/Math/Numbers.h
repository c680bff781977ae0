#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Engine {

/// Toward zero. Unlike a cast it is defined for every float: not-a-number gives 0, and the rest saturates.
template <std::signed_integral Int = int>
Int TruncateToInt(float value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<float>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<float>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

/// To the nearest whole number, halves going to the even neighbour; saturates like `TruncateToInt`.
template <std::signed_integral Int = int>
Int RoundToInt(float value) {
    return TruncateToInt<Int>(std::nearbyint(value));
}

/// The nearest number that fits.
inline int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Not-a-number gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::fmin(value, 1.0f) : 0.0f;
}

} // namespace Engine
