/*
 * Hashes a cell and a seed into a random stream, and blends the first values of four neighbouring
 * cells into smooth noise.
 */
#include "Engine/Math/Noise.h"

#include "Engine/Core/Random.h"
#include "Engine/Math/Numbers.h"

namespace Engine {

SeededRandom RandomAt(int x, int y, int seed) {
    // Widened without a sign: as 64 set bits, y = -1 would wipe out x in the upper half.
    const auto bits = [](int value) { return std::uint64_t{static_cast<std::uint32_t>(value)}; };
    return SeededRandom((bits(x) << 32 | bits(y)) * 0xD6E8FEB86659FD93 + bits(seed) * 0xCA5A826395121157);
}

float SmoothNoise(const Vec2& point, int seed) {
    const Vec2 cell = glm::floor(point);
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - cell);
    const auto corner = [&](float right, float up) {
        SeededRandom random = RandomAt(TruncateToInt(cell.x + right), TruncateToInt(cell.y + up), seed);
        return Random::Value(random);
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

} // namespace Engine
