/*
 * Translates between layer names and numbers through one table, in which a name's index is its
 * number.
 */
#include "Engine/Physics/Layers.h"

#include "Engine/Core/Format.h"

#include <array>
#include <stdexcept>

namespace Engine::Layers {
namespace {

// Their places are their numbers, so add new ones at the end.
constexpr std::array<std::string_view, 8> Names{"Default", "Ground",   "Enemy",   "Player",
                                                "Trigger", "Resource", "Scenery", "Interactable"};

} // namespace

// The match is exact, case included: "Ground" gives 1, while "ground" throws with a list of the
// known names.
int FromName(std::string_view name) {
    for (std::size_t layer = 0; layer < Names.size(); ++layer) {
        if (Names[layer] == name) {
            return static_cast<int>(layer);
        }
    }
    std::string known;
    for (const std::string_view each : Names) {
        known += (known.empty() ? "" : ", ") + std::string(each);
    }
    throw std::invalid_argument(Format("there is no layer '{}' (there are: {})", name, known));
}

// Layers 8 to 31 are valid but unnamed, so they give an empty name, as do numbers out of range.
std::string_view NameOf(int layer) {
    return layer >= 0 && static_cast<std::size_t>(layer) < Names.size() ? Names[static_cast<std::size_t>(layer)] : "";
}

} // namespace Engine::Layers
