/*
 * Both lookups walk the authored list from front to back. The pointer they return still belongs to
 * the graph, and callers must test it for null.
 */
#include "Scripts/Core/Map/WorldGraph.h"

namespace Duskar::Core::World {

const SceneNode* WorldGraph::FindContainingScene(const Engine::Vec3& position) const {
    for (const auto& node : scenes) {
        if (node->sceneBounds.Contains(position)) {
            return node.Get();
        }
    }
    return nullptr;
}

const SceneNode* WorldGraph::FindNode(::Project::Base::SceneName sceneName) const {
    for (const auto& node : scenes) {
        if (node->sceneName == sceneName) {
            return node.Get();
        }
    }
    return nullptr;
}

} // namespace Duskar::Core::World
