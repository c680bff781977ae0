#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// A colour as it is seen on screen (sRGB), each channel from 0 to 1, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view hex);
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// The blend at `t`, from 0 to 1, of colours that are spread evenly; white when there are none.
Color Sample(std::span<const Color> colors, float t);

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Magenta{1, 0, 1, 1};
} // namespace Colors

} // namespace Engine
