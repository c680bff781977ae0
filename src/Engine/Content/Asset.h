#pragma once

#include "Engine/Json/Codec.h"

namespace Engine {

struct AuthoredType;

/// Authored data that lives in a content file of its own: a table, a preset, a picture, a sound.
/// It is loaded when something first refers to it, is shared by all that do, and lasts for the launch.
class Asset : public Object {
public:
    /// How content refers to it: "Tables/GeneralSettings", "Art/Icons/Blood.svg". Empty for one made in code.
    const std::string& Path() const { return _path; }

private:
    friend class ContentLibrary;

    std::string _path;
    const AuthoredType* _type = nullptr;
};

} // namespace Engine
