#pragma once

#include "Engine/Physics/StaticBodies.h"
#include "Engine/Scenery/Area.h"
#include "Engine/Scenery/TiledRenderer.h"

namespace Engine {

struct ScatteredProp {
    Handle<Mesh> model;
    Mat4 localToWorld;
    Color tint;
};

/// Strews models over the ground from a seed: at most one in each cell of a grid, wherever all its rules hold.
/// The props are not scene objects, so there can be thousands.
class Scatter final : public TiledRenderer<std::vector<ScatteredProp>> {
public:
    /// Holds where the distance to the area's edge, which is negative inside, lies between the two.
    struct Rule {
        static void DeclareFields(Fields<Rule>& fields);

        Handle<Area> area;
        float from = -1000;
        float to = 1000;
    };

    /// Makes each prop of a model solid: an upright cylinder about its trunk or its stone, scaled with the prop.
    /// Models without one, such as grass and flowers, are walked through.
    struct PropCollider {
        static void DeclareFields(Fields<PropCollider>& fields);

        Handle<Mesh> model;
        float radius = 0.3f;
        float height = 2;
    };

    static void DeclareFields(Fields<Scatter>& fields);
    void OnAfterLoad();

    /// The props of the cells whose middles lie in a rectangle of the world's X and Z. The same every time.
    std::vector<ScatteredProp> PropsIn(const Rect& part) const;

private:
    /// The colliders of all its props, at once: unlike the pictures, they are needed before anyone looks.
    void OnCreate() override;
    void OnDestroy() override { _bodies.reset(); }
    void Fill(std::vector<ScatteredProp>& tile, const Rect& part) const override { tile = PropsIn(part); }
    void SubmitTile(const std::vector<ScatteredProp>& tile, DrawList& list) const override;
    float Overhang() const override;
    std::optional<ScatteredProp> PropOfCell(int x, int z) const;

    /// Each is as likely as any other; name one twice to favour it.
    std::vector<Handle<Mesh>> models;
    int seed = 0;
    /// The side of a cell, in metres.
    float spacing = 3;
    /// The share of the cells that get a prop.
    float chance = 1;
    /// Above 0, the props gather in clumps about this many metres across.
    float clumping = 0;
    std::vector<Rule> rules;
    /// The smallest and the largest.
    Vec2 scale{1};
    /// The most that a prop leans, in degrees.
    float lean = 0;
    /// Each prop is tinted with a blend of two neighbours in this list.
    std::vector<Color> tints;
    std::vector<PropCollider> colliders;

    std::unique_ptr<StaticBodies> _bodies;
};

} // namespace Engine
