#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// Takes the top-level object of that name out of a scene file; throws when the scene has none.
void DropSceneObject(const std::filesystem::path& sceneFile, std::string_view name);

} // namespace Testing
