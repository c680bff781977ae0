#include "Engine/UI/DistanceField.h"

#include "Engine/Math/Numbers.h"

namespace Engine {
namespace {

std::size_t Index(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// From 0 to 1; nothing outside the picture is covered.
float CoverAt(const GreyPicture& coverage, int x, int y) {
    const bool isWithin = x >= 0 && y >= 0 && x < coverage.width && y < coverage.height;
    return isWithin ? static_cast<float>(coverage.pixels[Index(x, y, coverage.width)]) / 255 : 0;
}

/// Whether the outline runs through the pixel, or along one of its sides.
bool IsOnOutline(const GreyPicture& coverage, int x, int y) {
    const float cover = CoverAt(coverage, x, y);
    const float leastAround = std::min({CoverAt(coverage, x - 1, y), CoverAt(coverage, x + 1, y),
                                        CoverAt(coverage, x, y - 1), CoverAt(coverage, x, y + 1)});
    return cover > 0 && (cover < 1 || leastAround == 0);
}

} // namespace

GreyPicture DistanceFieldOf(const GreyPicture& coverage, int reach) {
    GreyPicture field{coverage.width + 2 * reach, coverage.height + 2 * reach, {}};
    std::vector<float> outside(Index(0, field.height, field.width), static_cast<float>(reach));
    std::vector<float> inside = outside;

    // Each pixel of the outline tells those around it how far away it is. Its middle lies about as far inside the
    // outline as it is more than half covered.
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            if (!IsOnOutline(coverage, x, y)) {
                continue;
            }
            const float depth = CoverAt(coverage, x, y) - 0.5f;
            for (int down = -reach; down <= reach; ++down) {
                for (int right = -reach; right <= reach; ++right) {
                    const float way = std::sqrt(static_cast<float>(right * right + down * down));
                    const std::size_t cell = Index(x + reach + right, y + reach + down, field.width);
                    outside[cell] = std::min(outside[cell], way - depth);
                    inside[cell] = std::min(inside[cell], way + depth);
                }
            }
        }
    }

    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const std::size_t cell = Index(x, y, field.width);
            const float depth = CoverAt(coverage, x - reach, y - reach) >= 0.5f ? inside[cell] : -outside[cell];
            field.pixels.push_back(
                static_cast<std::uint8_t>(RoundToInt(Clamp01(0.5f + depth / static_cast<float>(2 * reach)) * 255)));
        }
    }
    return field;
}

} // namespace Engine
