#pragma once

#include "Scripts/Base/SceneManagement/SceneName.h"
#include "Scripts/Core/Map/WorldBox.h"

namespace Duskar::Core::World {

/// A stretch of one area, usually along a border, where the hero already needs the scene beyond it: standing inside
/// pulls that scene in before the hero can see its ground.
struct StreamingRegion {
    static void DeclareFields(Engine::Fields<StreamingRegion>& fields) {
        fields.Add("bounds", &StreamingRegion::bounds).Add("targetScene", &StreamingRegion::targetScene);
    }

    bool Contains(const Engine::Vec3& position) const { return bounds.Contains(position); }

    WorldBox bounds;
    ::Project::Base::SceneName targetScene = ::Project::Base::SceneName::Undefined;
};

} // namespace Duskar::Core::World
