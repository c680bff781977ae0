#pragma once

#include "Engine/Device/RandomSource.h"

#include <array>
#include <string>

namespace Engine {

/// A random 128-bit identifier.
class Guid {
public:
    /// Drawn from the machine's entropy, apart from the game's random numbers: making one changes nothing that a seed
    /// decides, and two launches with the same seed still differ.
    static Guid New();
    static Guid New(RandomSource& source);

    /// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint32_t, 4> _words{};
};

} // namespace Engine
