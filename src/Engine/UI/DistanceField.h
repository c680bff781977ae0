#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One byte for each pixel, row by row.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns the coverage of a shape into the distance to its outline: half on the outline, falling to 0 at `reach` pixels
/// outside and rising to 255 as far inside. The result is larger by `reach` on every side.
///
/// FreeType can do this too, but takes 2 ms for a glyph, which would stall the first frame of every new text.
GreyPicture DistanceFieldOf(const GreyPicture& coverage, int reach);

} // namespace Engine
