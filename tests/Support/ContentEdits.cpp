/*
 * Edits a scene file in place by reading it as JSON, filtering its object list and writing it
 * back.
 */
#include "Support/ContentEdits.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace Testing {

void DropSceneObject(const std::filesystem::path& sceneFile, std::string_view name) {
    // The ordered kind keeps the keys in file order instead of sorting them.
    nlohmann::ordered_json scene;
    std::ifstream(sceneFile) >> scene;
    auto& objects = scene.at("objects");
    const auto count = objects.size();
    objects.erase(
        std::remove_if(objects.begin(), objects.end(),
                       [&](const nlohmann::ordered_json& object) { return object.value("name", "") == name; }),
        objects.end());
    // An unchanged size means no match; throwing here leaves the file untouched.
    if (objects.size() == count) {
        throw std::runtime_error(sceneFile.string() + " has no object named " + std::string(name));
    }
    std::ofstream(sceneFile) << scene.dump(1);
}

} // namespace Testing
