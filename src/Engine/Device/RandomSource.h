#pragma once

#include <cstdint>

namespace Engine {

/// A stream of uniform 32-bit numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

/// The same numbers for the same seed on every machine (SplitMix64).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    std::uint32_t Next() override {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
    }

private:
    std::uint64_t _state;
};

} // namespace Engine
