/*
 * Measures the boxes of an area while it is authored. The indicator is created first and fitted by
 * hand, then `SetBounds` or `SetStreamingRegionBounds` copies its box into the node. Both go
 * through `MeasuredBox`, whose empty result means that the stored bounds stay as they were.
 */
#include "Scripts/Core/Map/SceneNode.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"

namespace Duskar::Core::World {

void SceneNode::DeclareFields(Engine::Fields<SceneNode>& fields) {
    fields.Add("sceneName", &SceneNode::sceneName)
        .Add("sceneBounds", &SceneNode::sceneBounds)
        .Add("streamingRegions", &SceneNode::streamingRegions);
}

void SceneNode::PutWorldBoundIndicatorInTheCurrentScene() {
    // Inactive objects are searched too, so that a hidden indicator is replaced rather than joined
    // by a second one.
    for (const auto& collider : Engine::FindComponents<Engine::BoxCollider>(Engine::Inactive::Include)) {
        if (collider->GetObject().Name() == IndicatorName) {
            collider->GetObject().Destroy();
            break;
        }
    }
    targetCollider = Engine::SceneObject::Create(IndicatorName).AddComponent<Engine::BoxCollider>();
}

bool SceneNode::SetBounds() {
    const std::optional<WorldBox> box = MeasuredBox();
    if (box) {
        sceneBounds = *box;
    }
    return box.has_value();
}

bool SceneNode::SetStreamingRegionBounds(int index) {
    // `std::cmp_greater_equal` compares the signed index with the unsigned size by value. With 3
    // regions, 0 to 2 pass, while -1 and 3 are refused.
    if (index < 0 || std::cmp_greater_equal(index, streamingRegions.size())) {
        Engine::Log::Error("{0} has no streaming region {1}: it has {2}", Engine::NameOf(sceneName), index,
                           streamingRegions.size());
        return false;
    }
    const std::optional<WorldBox> box = MeasuredBox();
    if (box) {
        streamingRegions[static_cast<std::size_t>(index)].bounds = *box;
    }
    return box.has_value();
}

std::optional<WorldBox> SceneNode::MeasuredBox() const {
    if (!targetCollider) {
        Engine::Log::Error("no collider added. add and edit it, then press me!");
        return std::nullopt;
    }
    return WorldBox::Of(targetCollider->Bounds());
}

} // namespace Duskar::Core::World
