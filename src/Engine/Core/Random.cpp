/*
 * Shapes a source's raw 32-bit draws into floats, integers and points.
 */
#include "Engine/Core/Random.h"

#include "Engine/Runtime.h"

#include <cmath>

namespace Engine::Random {

RandomSource& Shared() {
    return Runtime::Current().GetDevice().random;
}

float Value(RandomSource& source) {
    constexpr float Largest24Bits = 0xFFFFFF;
    // 24 bits fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(source.Next() >> 8) / Largest24Bits;
}

float Range(float min, float max, RandomSource& source) {
    return std::lerp(min, max, Value(source));
}

int Range(int min, int end, RandomSource& source) {
    if (end <= min) {
        return min;
    }
    // Widened before subtracting, since the span between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // With a count of 6, a draw of 0x80000000 gives min + 3.
    return static_cast<int>(min + static_cast<std::int64_t>((source.Next() * count) >> 32));
}

Vec2 InsideUnitCircle(RandomSource& source) {
    const float angle = Range(0.0f, 2 * Pi, source);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value(source));
}

Vec3 InsideUnitSphere(RandomSource& source) {
    const float height = Range(-1.0f, 1.0f, source);
    const float angle = Range(0.0f, 2 * Pi, source);
    const float ring = std::sqrt(1 - height * height);
    return Vec3(ring * std::cos(angle), height, ring * std::sin(angle)) * std::cbrt(Value(source));
}

} // namespace Engine::Random
