/*
 * Checks generated geometry and scattered props by measuring them instead of comparing stored
 * results. Solids are judged by the volume they enclose, and a scatter by the number, the distance
 * from a road and the repeatability of its props.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Scenery/Scatter.h"
#include "Engine/Scenery/Shapes.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Scenery = EngineTest;

TEST(Shapes, EverySolidFacesOutwardsAllRound) {
    // The volume that a closed surface encloses comes out right only when every face is wound the right way.
    const auto volumeOf = [](const Surface& surface) {
        float volume = 0;
        for (const auto& triangle : surface.triangles) {
            const auto corner = [&](std::size_t i) {
                // The shift keeps faces from lying in a plane through the origin, where they would
                // add nothing however they are wound. It doesn't change the volume of a closed
                // surface.
                return surface.points.at(static_cast<std::size_t>(triangle[i])).position + Vec3(1, 2, 3);
            };
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
        return volume;
    };
    EXPECT_NEAR(volumeOf(Shapes::Box({1, 0})), 0.5f, 0.001f);
    EXPECT_NEAR(volumeOf(Shapes::Ball(3)), 4 * Pi / 3, 0.05f);
    // This profile makes a cone of radius 1 and height 3, so its volume is Pi * 1 * 3 / 3 = Pi.
    EXPECT_NEAR(volumeOf(Shapes::Lathe(std::array{Vec2(0, 0), Vec2(1, 0), Vec2(0, 3)}, 64, 0, 0)), Pi, 0.01f);
}

TEST_F(Scenery, AScatterKeepsItsRulesAndGivesTheSamePropsHoweverItIsCutUp) {
    Author("Rock.json", R"({"$type": "Model", "pieces": [{"shape": "Ball"}]})");
    Author("Scenes/Field.json", R"({"$type": "Scene", "objects": [
        {"name": "Road", "position": [10, 0, 0], "components": {"Area": {"strokes": [[[0, -50, 2], [0, 50, 2]]]}}},
        {"name": "Rocks", "components": {"Scatter": {"models": ["Rock"], "seed": 3, "spacing": 1.3,
                                                     "rules": [{"area": "@Road", "from": 1, "to": 4}]}}}]})");
    LoadScene("Field");
    const auto placesIn = [](std::initializer_list<Rect> parts) {
        std::vector<Vec3> places;
        for (const Rect& part : parts) {
            for (const ScatteredProp& prop : FindComponent<Scatter>()->PropsIn(part)) {
                places.emplace_back(prop.localToWorld[3]);
            }
        }
        return places;
    };

    const std::vector<Vec3> places = placesIn({{{-20, -20}, {20, 20}}});
    // The road reaches 2 to each side of x = 10 and the rule allows 1 to 4 beyond that, so props
    // lie 3 to 6 from its middle. Two strips 3 wide and 40 long, at one prop per 1.3 squared, give
    // about 142.
    EXPECT_NEAR(static_cast<float>(places.size()), 6 * 40 / (1.3f * 1.3f), 20);
    for (const Vec3& place : places) {
        EXPECT_NEAR(std::abs(place.x - 10), 4.5f, 1.5f);
    }
    // Equal lists mean that no prop is lost, doubled or reordered at the cut along z = -3.
    EXPECT_EQ(placesIn({{{-20, -20}, {20, -3}}, {{-20, -3}, {20, 20}}}), places);
}

} // namespace
} // namespace Testing
