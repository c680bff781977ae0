/*
 * Checks the ribbons of line and trail renderers by submitting a renderer to a draw list and
 * probing the mesh that comes out. Covers looks at that mesh in the XZ plane alone, while
 * ExpectEveryTriangleFaces checks its winding against the camera's place. The line tests hold one
 * mesh pointer over several draws and expect each draw to refresh it. Trails also need time to
 * pass, so their tests move the object and step frames before they draw.
 */
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Support/EngineTest.h"

#include <chrono>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Whether a point lies on one of the mesh's triangles, seen from straight above.
bool Covers(const Mesh& mesh, const Vec3& point) {
    const auto corner = [&](std::size_t i) {
        const Vec3& place = mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[i])].position;
        return Vec2(place.x, place.z);
    };
    const Vec2 seen(point.x, point.z);
    // How far the point lies to the left of an edge, times the edge's length.
    const auto leftOf = [&](const Vec2& from, const Vec2& to) {
        const Vec2 edge = to - from;
        const Vec2 toPoint = seen - from;
        return edge.x * toPoint.y - edge.y * toPoint.x;
    };
    for (std::size_t i = 0; i + 2 < mesh.Triangles().size(); i += 3) {
        const Vec2 a = corner(i);
        const Vec2 b = corner(i + 1);
        const Vec2 c = corner(i + 2);
        const float sides[] = {leftOf(a, b), leftOf(b, c), leftOf(c, a)};
        // The three values add up to twice the triangle's signed area, wherever the point lies.
        // Without area there is no inside, and a point in line with the corners would give three
        // zeros and count as covered. Like signs mean inside, for either winding, and edges count
        // as covered.
        if (std::abs(leftOf(a, b) + leftOf(b, c) + leftOf(c, a)) > 1e-6f &&
            (std::ranges::all_of(sides, [](float side) { return side >= 0; }) ||
             std::ranges::all_of(sides, [](float side) { return side <= 0; }))) {
            return true;
        }
    }
    return false;
}

/// The mesh that a renderer hands to a camera, or null when it hands none.
const Mesh* Drawn(Renderer& renderer, const View& view) {
    DrawList list;
    list.Begin(view, -Up);
    renderer.Submit(list);
    // The list ends with this call but callers read the mesh afterwards, so the mesh must outlive
    // the list that named it.
    return list.Items().empty() ? nullptr : list.Items().front().mesh;
}

/// High above a point, looking straight down on it, as the game's camera does more or less.
View Above(const Vec3& point = {}) {
    return {point + Vec3(0, 20, 0), FromEuler({90, 0, 0}), Vec2(1), 100};
}

/// Those that have an area, at least.
void ExpectEveryTriangleFaces(const Mesh& mesh, const Vec3& eye) {
    const auto corner = [&](std::size_t i) {
        return mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[i])].position;
    };
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        if (Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) < 1e-6f) {
            continue;
        }
        // The cross product points to the side that the winding faces, so a positive product with
        // the way to the eye means turned towards it.
        EXPECT_GT(Dot(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)), eye - corner(i)), 0)
            << "triangle " << i / 3;
    }
}

using Lines = EngineTest;

TEST_F(Lines, ALoopJoinsItsLastPointToItsFirstAndAnOpenLineStopsAtItsLast) {
    LineRenderer& line = Spawn<LineRenderer>();
    const std::array<Vec3, 4> square{Vec3(-2, 0, -2), Vec3(-2, 0, 2), Vec3(2, 0, 2), Vec3(2, 0, -2)};
    line.SetPositions(square);
    line.width = 0.5f;
    // One line is drawn open and then closed, so SetLoop has to bring about a new mesh. A width of
    // 0.5 reaches 0.25 to each side: z 2.2 is on the ribbon and 2.3 is off it. The side at z -2
    // joins the last point to the first, so only a loop has it.
    for (const bool loop : {false, true}) {
        line.SetLoop(loop);
        const Mesh* mesh = Drawn(line, Above());
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(Covers(*mesh, {-2, 0, 0}));
        EXPECT_TRUE(Covers(*mesh, {0, 0, 2.2f}));
        EXPECT_TRUE(Covers(*mesh, {2, 0, 0}));
        EXPECT_FALSE(Covers(*mesh, {0, 0, 2.3f})) << "it is half a width wide";
        EXPECT_FALSE(Covers(*mesh, {0, 0, 0}));
        EXPECT_EQ(Covers(*mesh, {0, 0, -2}), loop);
        ExpectEveryTriangleFaces(*mesh, Above().Position());
    }
}

TEST_F(Lines, PointsInTheObjectsSpaceGoWithItAndWorldPointsStayAndTheMeshIsRemadeOnlyForAChange) {
    LineRenderer& line = Spawn<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {4, 0, 0});
    EXPECT_THAT([&] { line.SetPosition(2, {}); }, FailsWith("no point 2"));
    line.GetTransform().SetPosition({0, 0, 10});
    line.GetTransform().SetRotation(FromEuler({0, -90, 0}));

    const Mesh* mesh = Drawn(line, Above());
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(Covers(*mesh, {2, 0, 0}));
    const std::uint64_t revision = mesh->Revision();
    Drawn(line, Above());
    EXPECT_EQ(mesh->Revision(), revision);

    // Turned a quarter to the left, the object's X runs along the world's Z.
    line.SetUseWorldSpace(false);
    // Called for its effect on the mesh already held. The point at 2 on the object's X now lies at
    // z 10 + 2 = 12, and at 22 once the object is at 20.
    Drawn(line, Above());
    EXPECT_FALSE(Covers(*mesh, {2, 0, 0}));
    EXPECT_TRUE(Covers(*mesh, {0, 0, 12}));
    line.GetTransform().SetPosition({0, 0, 20});
    Drawn(line, Above());
    EXPECT_TRUE(Covers(*mesh, {0, 0, 22}));

    const std::uint64_t still = mesh->Revision();
    Drawn(line, View({0, 20, 1}, FromEuler({90, 0, 0}), Vec2(1), 100));
    EXPECT_GT(mesh->Revision(), still) << "a ribbon that faces the camera turns as it moves";
}

class Trails : public EngineTest {
protected:
    TrailRenderer& Make() {
        TrailRenderer& trail = Spawn<TrailRenderer>();
        trail.time = 0.3f;
        trail.startWidth = 0.4f;
        trail.endWidth = 0;
        trail.minVertexDistance = 0.1f;
        Step();
        return trail;
    }

    /// A metre along X in each tenth of a second.
    void Run(Transform& transform, int tenths) {
        for (int i = 0; i < tenths; ++i) {
            // A metre is well over the minVertexDistance of 0.1, so every step is far enough to
            // note a new point.
            transform.SetPosition(transform.Position() + Vec3(1, 0, 0));
            Step(1, 100ms);
        }
    }
};

TEST_F(Trails, ATrailRunsBackFromItsObjectThroughWhatIsYoungerThanItsTimeAndTapers) {
    TrailRenderer& trail = Make();
    Run(trail.GetTransform(), 10);
    // Noted at 10, 9 and 8 metres; the one at 7 is 0.3 s old.
    ASSERT_EQ(trail.PositionCount(), 3);
    EXPECT_THAT(trail.GetPosition(0), IsNear(Vec3(8, 0, 0)));

    const Mesh* mesh = Drawn(trail, Above());
    ASSERT_NE(mesh, nullptr);
    // The ribbon narrows from 0.4 at x 10 to nothing at x 8. At 9.95 it is 0.39 wide, or 0.195 to
    // each side, which falls between these two probes.
    EXPECT_TRUE(Covers(*mesh, {9.95f, 0, 0.18f}));
    EXPECT_FALSE(Covers(*mesh, {9.95f, 0, 0.21f}));
    EXPECT_FALSE(Covers(*mesh, {7.9f, 0, 0}));
    // Halfway along, a third of its life gone: the larger, a half, sets the width.
    EXPECT_TRUE(Covers(*mesh, {9, 0, 0.09f}));
    // By age alone the ribbon would be 0.4 * 2/3 wide here, or 0.133 to each side, and would cover
    // this point.
    EXPECT_FALSE(Covers(*mesh, {9, 0, 0.11f}));
    ExpectEveryTriangleFaces(*mesh, Above().Position());
}

TEST_F(Trails, AnObjectThatStandsStillLeavesNoRibbonAndOneThatStopsLeavesOneThatFades) {
    TrailRenderer& trail = Make();
    trail.colorGradient.alphaKeys = {{0.9f, 0}, {0, 1}};
    Step(5, 100ms);
    EXPECT_EQ(Drawn(trail, Above()), nullptr);

    Run(trail.GetTransform(), 3);
    const Mesh* mesh = Drawn(trail, Above());
    ASSERT_NE(mesh, nullptr);
    EXPECT_NEAR(mesh->Vertices().front().color.a, 0.9f, 0.001f);
    EXPECT_NEAR(mesh->Vertices().back().color.a, 0, 0.001f);
    Step(1, 100ms);
    EXPECT_NE(Drawn(trail, Above()), nullptr);
    // The point at 2 metres was 0.2 s old at the last draw. Now it is 0.4 s old, past the limit of
    // 0.3, and no ribbon is left.
    Step(2, 100ms);
    EXPECT_EQ(Drawn(trail, Above()), nullptr);
}

TEST_F(Trails, ATrailStartsAfreshWhenItComesBackOrIsPutUnderAnotherObject) {
    TrailRenderer& trail = Make();
    Run(trail.GetTransform(), 2);
    trail.GetObject().SetActive(false);
    // Short steps, so that age cannot be what empties the trail: the point noted at 1 metre would
    // be only 0.12 s old when the count is taken.
    Step(1, 10ms);
    trail.GetTransform().SetPosition({50, 0, 0});
    trail.GetObject().SetActive(true);
    Step(1, 10ms);
    EXPECT_EQ(trail.PositionCount(), 1);
    EXPECT_EQ(Drawn(trail, Above()), nullptr) << "no streak from where it was";

    SceneObject& stone = SceneObject::Create("Stone");
    stone.GetTransform().SetPosition({-30, 1, 0});
    trail.GetObject().SetParent(&stone);
    trail.GetTransform().SetLocalPosition({});
    Step(1, 10ms);
    EXPECT_EQ(trail.PositionCount(), 1);
    Run(stone.GetTransform(), 1);
    const Mesh* mesh = Drawn(trail, Above(stone.GetTransform().Position()));
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(Covers(*mesh, {-29.5f, 1, 0}));
    EXPECT_FALSE(Covers(*mesh, {-31, 1, 0}));
}

TEST_F(Trails, ATrailDestroyedWithItsObjectLeavesNothingToDraw) {
    SceneObject& stone = SceneObject::Create("Stone");
    // A handle, because it is tested after the object is gone. Destroy takes effect only as a
    // frame ends, hence the step that follows it.
    const Handle<TrailRenderer> trail = stone.AddComponent<TrailRenderer>();
    Run(stone.GetTransform(), 3);
    ASSERT_EQ(Renderer::AllLive().size(), 1);
    stone.Destroy();
    Step();
    EXPECT_FALSE(trail);
    EXPECT_TRUE(Renderer::AllLive().empty());
}

} // namespace
} // namespace Testing
