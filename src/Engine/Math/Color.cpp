/*
 * Turns colours into hex text and back, and samples evenly spaced gradients.
 */
#include "Engine/Math/Color.h"

#include "Engine/Core/Format.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Math/Vectors.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* last = hex.data() + hex.size();
    // Parsing must reach the end, so one stray character fails the whole text. Eight digits at
    // most can't overflow 32 bits.
    if (std::from_chars(hex.data() + 1, last, bits, 16).ptr != last) {
        return std::nullopt;
    }
    if (hex.size() == 7) {
        // Opaque alpha is appended, so that the same shifts serve both lengths: FF8000 becomes
        // FF8000FF.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto digits = [](float channel) { return Format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return "#" + digits(r) + digits(g) + digits(b) + (a < 1 ? digits(a) : "");
}

Color Sample(std::span<const Color> colors, float t) {
    if (colors.size() < 2) {
        return colors.empty() ? Colors::White : colors.front();
    }
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    // At t = 1 the place is the last index, so this is held one lower to keep `before + 1` in
    // range. Three colours at t = 0.75 give place 1.5, halfway from the second to the third.
    const std::size_t before = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return Lerp(colors[before], colors[before + 1], place - static_cast<float>(before));
}

} // namespace Engine
