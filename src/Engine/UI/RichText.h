#pragma once

#include "Engine/Math/Color.h"

#include <vector>

namespace Engine {

struct StyledCharacter {
    char32_t character;
    /// Absent where no tag gives one.
    std::optional<Color> color;
};

/// Reads UTF-8 text with "<color=#RRGGBB>", "<color=red>" (or green, white, orange) and "</color>".
/// Tags nest, and need not be closed. What only looks like a tag stays as text, and broken bytes become U+FFFD.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

} // namespace Engine
