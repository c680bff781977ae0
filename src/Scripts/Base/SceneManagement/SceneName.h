#pragma once

namespace Project::Base {

/// A scene is loaded by its value's name. Records store the numbers.
enum class SceneName {
    // NOLINTBEGIN(readability-identifier-naming): these are the scenes' file names
    Undefined = 0,
    Initializer = 1,
    _ShowCaseLevel = 2,
    Scene_1 = 3,
    Scene_2 = 4,
    Scene_3 = 5,
    // NOLINTEND(readability-identifier-naming)
};

} // namespace Project::Base
