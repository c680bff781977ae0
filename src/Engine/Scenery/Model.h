#pragma once

#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// A mesh that is assembled from shaped primitives when it is loaded.
class Model final : public Mesh {
public:
    enum class Shape { Lathe, Ball, Box, Leaf };

    /// One primitive, or a ring of them; "Engine/Scenery/Shapes.h" explains the fields that shape it.
    struct Piece {
        static void DeclareFields(Fields<Piece>& fields);
        void OnAfterLoad();

        Shape shape = Shape::Box;
        std::vector<Vec2> profile;
        int sides = 6;
        float star = 0;
        float wobble = 0;
        int detail = 0;
        Vec2 taper{1};
        std::vector<Vec3> spine;
        float fold = 0;

        Vec3 position;
        Vec3 rotation;
        Vec3 scale{1};
        /// How far each corner is pushed about at random, before scaling.
        float roughness = 0;
        /// So many, spread evenly around the model's Y axis.
        int copies = 1;
        /// From 0 to 1: how much the copies differ in place and size.
        float variety = 0;

        /// Blended from the foot of the shape to its tip.
        std::vector<Color> colors{Colors::White};
        /// For the faces that look up: moss, snow.
        std::optional<Color> topColor;
        /// How much the faces differ in brightness.
        float mottle = 0;
        /// From 0 to 1: how far it is lit as if it were level ground, which calms grass and leaves.
        float softness = 0;
        float glow = 0;
    };

    static void DeclareFields(Fields<Model>& fields);
    void OnAfterLoad();

private:
    /// Another seed gives a sibling of the same model.
    int seed = 0;
    /// For what stands on the ground and is never tipped over: leaves out the faces that look down or lie buried.
    bool isScenery = false;
    std::vector<Piece> pieces;
};

} // namespace Engine
