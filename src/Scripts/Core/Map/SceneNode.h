#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Physics/BoxCollider.h"
#include "Scripts/Core/Map/StreamingRegion.h"

#include <optional>

namespace Duskar::Core::World {

/// One area of the world graph: the box its scene covers, and the regions in it that ask for its neighbours.
///
/// Its bounds are measured with a box collider laid over the area while it is authored: the indicator that
/// `PutWorldBoundIndicatorInTheCurrentScene` makes, or any other. The game itself never touches that collider.
class SceneNode : public Engine::Asset {
public:
    using SceneName = ::Project::Base::SceneName;

    static constexpr const char* IndicatorName = "[EditorOnly]_SceneBoundsIndicator";

    static void DeclareFields(Engine::Fields<SceneNode>& fields);

    /// Replaces the indicator of the loaded scenes with a new one and measures with it from now on.
    void PutWorldBoundIndicatorInTheCurrentScene();
    /// The collider's box becomes the scene's. Without a collider it logs an error and changes nothing.
    bool SetBounds();
    /// The collider's box becomes that region's. Without a collider, or for a region that does not exist, it logs an
    /// error and changes nothing.
    bool SetStreamingRegionBounds(int index);

    SceneName sceneName = SceneName::Undefined;
    WorldBox sceneBounds;
    std::vector<StreamingRegion> streamingRegions;
    /// Only while authoring; it is not stored.
    Engine::Handle<Engine::BoxCollider> targetCollider;

private:
    std::optional<WorldBox> MeasuredBox() const;
};

} // namespace Duskar::Core::World
