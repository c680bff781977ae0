#pragma once

#include "Engine/Physics/StaticBodies.h"
#include "Engine/Scenery/Area.h"
#include "Engine/Scenery/TiledRenderer.h"

namespace Engine {

/// Level ground, painted with drifting tones, patches and paths. Its material should have the ground shading.
class Ground final : public TiledRenderer<Mesh> {
public:
    struct Patch {
        static void DeclareFields(Fields<Patch>& fields);

        Handle<Area> area;
        /// The tones that it drifts between.
        std::vector<Color> colors;
        /// Metres added to the area all round.
        float grow = 0;
        /// The metres over which it fades in.
        float softness = 2;
    };

    static void DeclareFields(Fields<Ground>& fields);

private:
    /// Its collider: a slab under all of it and well beyond, so that nothing falls out of the world at its edge.
    void OnCreate() override;
    void OnDestroy() override { _bodies.reset(); }
    void Fill(Mesh& tile, const Rect& part) const override;
    void SubmitTile(const Mesh& tile, DrawList& list) const override { list.Add(tile, material, Mat4()); }
    Color ColorAt(const Vec2& point) const;

    /// The tones that it drifts between where there is no patch.
    std::vector<Color> colors;
    /// Each is painted over those before it.
    std::vector<Patch> patches;
    Handle<Area> paths;
    std::unique_ptr<StaticBodies> _bodies;
};

} // namespace Engine
