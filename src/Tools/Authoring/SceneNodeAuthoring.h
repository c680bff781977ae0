#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Duskar::Tools {

/// The authoring operations of the world graph's scene nodes, on their files: a box indicator laid over the node's
/// scene to measure with, and copying the indicator's world box into the node's bounds or one of its regions'.
///
/// The indicator is an inactive object of the node's scene, so the game never meets it; it is measured as the scene
/// places it, through its parents, rotation and scale.
class SceneNodeAuthoring {
public:
    static constexpr const char* IndicatorName = "[EditorOnly]_SceneBoundsIndicator";

    /// New texts of the files that change, by path.
    using Changes = std::map<std::filesystem::path, std::string>;

    /// Replaces the indicator in the node's scene with one that covers the node's present bounds (or a 16 m box at the
    /// origin while the node has none). `node` is the node's file in `content` without ".json".
    static Changes PutIndicator(const std::filesystem::path& content, const std::string& node);
    /// Measures the indicator into the node's `sceneBounds`, or, given a region index, into that region's `bounds`.
    /// Throws when the scene has no indicator, the index is outside the regions or the files are broken.
    static Changes SetBounds(const std::filesystem::path& content, const std::string& node, std::optional<int> region);
};

} // namespace Duskar::Tools
