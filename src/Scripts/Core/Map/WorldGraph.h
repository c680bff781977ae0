#pragma once

#include "Scripts/Core/Map/SceneNode.h"

namespace Duskar::Core::World {

/// The areas of the world, each in a file of its own. Where boxes overlap, the one listed first holds the point.
class WorldGraph : public Engine::Asset {
public:
    static void DeclareFields(Engine::Fields<WorldGraph>& fields) { fields.Add("scenes", &WorldGraph::scenes); }

    /// The first node whose box holds the position; none outside them all.
    const SceneNode* FindContainingScene(const Engine::Vec3& position) const;
    /// The first node of that scene, or none.
    const SceneNode* FindNode(::Project::Base::SceneName sceneName) const;

    std::vector<Engine::Handle<SceneNode>> scenes;
};

} // namespace Duskar::Core::World
