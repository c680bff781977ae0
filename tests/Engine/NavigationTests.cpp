#include "Engine/Core/Format.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavMeshWorld.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Scripts/GameTypes.h"
#include "Support/ContentEdits.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;

/// Whether the corners run straight from `from` to `to`, seen from above.
bool RunsStraight(const NavMeshPath& path, const Vec3& from, const Vec3& to) {
    const auto corners = path.Corners();
    return corners.size() == 2 && Distance(Vec2(corners[0].x, corners[0].z), Vec2(from.x, from.z)) < 0.01f &&
           Distance(Vec2(corners[1].x, corners[1].z), Vec2(to.x, to.z)) < 0.01f;
}

float LengthOf(const NavMeshPath& path) {
    float length = 0;
    for (std::size_t corner = 1; corner < path.Corners().size(); ++corner) {
        length += Distance(path.Corners()[corner - 1], path.Corners()[corner]);
    }
    return length;
}

/// The first place along the path, every 5 cm, where something other than the ground named `ground` stands within
/// `clearance`: straight down from above, a ray through the point or one beside it meets that first.
std::optional<Vec3> FirstBlocked(const NavMeshPath& path, std::string_view ground, float clearance) {
    const auto corners = path.Corners();
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Vec3& from = corners[corner - 1];
        const Vec3& to = corners[corner];
        const int steps = std::max(1, RoundToInt(Distance(from, to) / 0.05f));
        for (int step = 0; step <= steps; ++step) {
            Vec3 point = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
            for (int side = 0; side <= 8; ++side) {
                const float angle = static_cast<float>(side) * Pi / 4;
                const Vec3 beside = side == 0 ? Vec3(0) : Vec3(std::cos(angle), 0, std::sin(angle)) * clearance;
                Physics::RaycastHit hit;
                if (!Physics::Raycast(point + beside + Vec3(0, 20, 0), {0, -1, 0}, 40, hit) ||
                    hit.object->Name() != ground) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

/// An empty launch whose content and generated content the test writes itself, and which bakes its scenes as the
/// build does.
class NavigationTest : public HarnessTest {
protected:
    void SetUp() override {
        ContentSource content = Desktop::InstalledContent({});
        content.folder = _content.Path();
        content.generatedFolder = _generated.Path();
        Launch(std::move(content));
    }

    /// Flat ground named "Land", `size` across about `middle`, and the objects given on it.
    void AuthorArea(const std::string& name, const Vec2& middle, const Vec2& size, std::string_view objects = "") {
        _content.WriteFile("Scenes/" + name + ".json",
                           Format(R"({{"$type": "Scene", "objects": [
                               {{"name": "Land", "layer": "Ground", "position": [{}, 0, {}],
                                 "components": {{"Ground": {{"size": [{}, {}]}}}}}}{}{}]}})",
                                  middle.x, middle.y, size.x, size.y, objects.empty() ? "" : ", ", objects));
    }

    /// Bakes the scene into the generated content, where its next load finds the tiles.
    void Bake(const std::string& name) {
        LoadScene(name, true);
        const NavMeshTiles tiles = NavMeshBaker::Bake(*App().GetWorld().FindScene(name));
        ASSERT_FALSE(tiles.tiles.empty());
        std::filesystem::create_directories(_generated.Path() / "Scenes");
        tiles.Write(_generated.Path() / NavMeshWorld::BakedFileOf(name));
        Scenes::Unload(name);
        Step();
    }

    void BakeAndLoad(const std::string& name) {
        Bake(name);
        LoadScene(name, true);
    }

    static NavMeshPath PathBetween(const Vec3& from, const Vec3& to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
        return path;
    }

    void WriteGenerated(const std::string& file, std::string_view bytes) { _generated.WriteFile(file, bytes); }

private:
    TempFolder _content;
    TempFolder _generated;
};

struct Obstacle {
    std::string what;
    bool isInTheWay;
    /// The members of one object, which stands across the way from 5 m before it to 5 m beyond.
    std::string members;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) {
    *out << obstacle.what;
}

const Obstacle Obstacles[] = {
    {"AnUprightBox", true, R"("components": {"BoxCollider": {"center": [0, 1, 0], "size": [6, 2, 1]}})"},
    {"ATurnedAndTiltedBox", true,
     R"("rotation": [8, 30, 12], "scale": 2,
         "components": {"BoxCollider": {"center": [0, 0.6, 0], "size": [2, 1.3, 0.5]}})"},
    {"ACylinder", true, R"("components": {"CylinderCollider": {"center": [0, 1, 0], "radius": 1.5, "height": 2}})"},
    {"ACapsuleLyingDown", true,
     R"("position": [0, 0.6, 0], "rotation": [0, 0, 90],
         "components": {"CapsuleCollider": {"radius": 0.6, "height": 6}})"},
    {"ABallOnTheGround", true, R"("position": [0, 1.2, 0], "components": {"SphereCollider": {"radius": 1.2}})"},
    {"ALampAtHeadHeight", true, R"("position": [0, 1.3, 0], "components": {"SphereCollider": {"radius": 0.5}})"},
    {"ABeamOverhead", false, R"("position": [0, 2.4, 0], "components": {"BoxCollider": {"size": [6, 0.3, 1]}})"},
    {"AStepLowEnoughToClimb", false, R"("components": {"BoxCollider": {"center": [0, 0.1, 0], "size": [6, 0.2, 2]}})"},
    {"ATrigger", false,
     R"("components": {"BoxCollider": {"center": [0, 1, 0], "size": [6, 2, 1], "isTrigger": true}})"},
    {"SomethingOnEnemy", false,
     R"("layer": "Enemy", "components": {"BoxCollider": {"center": [0, 1, 0], "size": [6, 2, 1]}})"},
    {"TheLeafOfAGateOnInteractable", false,
     R"("layer": "Interactable", "children": [
         {"name": "Leaf", "components": {"BoxCollider": {"center": [0, 1, 0], "size": [6, 2, 1]}}}])"},
    {"ACharacterAndWhatItCarries", false,
     R"("components": {"CharacterController": {}}, "children": [
         {"name": "Plank", "components": {"BoxCollider": {"center": [0, 1, 0], "size": [6, 2, 1]}}}])"},
};

class NavigationAroundTest : public NavigationTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(NavigationAroundTest, APathGoesRoundWhatIsSolidAndOnlyThat) {
    // Along the middle of a column of tiles rather than along their edge.
    AuthorArea("Field", {0, 0}, {24, 24},
               Format(R"({{"name": "Here", "position": [4, 0, 0], "children": [{{"name": "Thing", {}}}]}})",
                      GetParam().members));
    BakeAndLoad("Field");
    const Vec3 from{4, 0, -5};
    const Vec3 to{4, 0, 5};

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(Distance(path.Corners().front(), from), 0, 0.05f) << "the first corner is at the start";
    EXPECT_NEAR(Distance(path.Corners().back(), to), 0, 0.05f) << "the last corner is at the end";
    if (GetParam().isInTheWay) {
        EXPECT_GT(path.Corners().size(), 2u);
        EXPECT_GT(LengthOf(path), 10.05f);
        EXPECT_EQ(FirstBlocked(path, "Land", 0.15f), std::nullopt) << "it runs into it";
    } else {
        EXPECT_TRUE(RunsStraight(path, from, to)) << path.Corners().size() << " corners";
    }
}

INSTANTIATE_TEST_SUITE_P(Things, NavigationAroundTest, testing::ValuesIn(Obstacles),
                         [](const testing::TestParamInfo<Obstacle>& info) { return info.param.what; });

TEST_F(NavigationTest, SamplingFindsTheNearestPointOfTheMeshWithinTheDistanceOnly) {
    AuthorArea("Field", {0, 0}, {24, 24}, R"({"name": "Block", "components": {
        "BoxCollider": {"center": [0, 1, 0], "size": [2, 2, 2]}}})");
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 2, NavMesh::AllAreas)) << "before there is any mesh";
    BakeAndLoad("Field");

    // Just above the ground, and beside it, the nearest point lies straight below or across.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0.9f, 5}, hit, 2, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_THAT(hit.position, IsNear(Vec3(5, 0, 5)));
    EXPECT_NEAR(hit.distance, 0.9f, 0.001f);

    // From the middle of the block, the mesh begins where a walker keeps off its side: 1 m, and 0.4 m more.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 3, NavMesh::AllAreas));
    EXPECT_NEAR(hit.distance, 1.4f, 0.15f);
    EXPECT_NEAR(hit.position.y, 0, 0.05f);
    EXPECT_NEAR(hit.distance, Distance(Vec3(0), hit.position), 0.001f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.distance, 0);

    // The tiles end 4 m past the ground's edge, at the edge of the grid's tiles.
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 2, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 20, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 16, 0.05f);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 2, 0)) << "a mask without the walkable area";
}

TEST_F(NavigationTest, APathIsInvalidForAnEndOffTheMeshAndPartialForOneThatNothingLeadsTo) {
    // A pen, closed all round, 3 m across inside.
    AuthorArea("Field", {0, 0}, {24, 24}, R"(
        {"name": "North", "position": [4, 1, 6], "components": {"BoxCollider": {"size": [5, 2, 1]}}},
        {"name": "South", "position": [4, 1, 2], "components": {"BoxCollider": {"size": [5, 2, 1]}}},
        {"name": "East", "position": [6, 1, 4], "components": {"BoxCollider": {"size": [1, 2, 3]}}},
        {"name": "West", "position": [2, 1, 4], "components": {"BoxCollider": {"size": [1, 2, 3]}}})");
    BakeAndLoad("Field");
    const Vec3 start{-5, 0, -5};

    NavMeshPath path = PathBetween(start, {-5, 0, 5});
    ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // Ends a little above the mesh are taken as they are; further above, or far beside it, they are off it.
    EXPECT_EQ(PathBetween({-5, 0.9f, -5}, {-5, 0.9f, 5}).Status(), NavMeshPathStatus::PathComplete);
    for (const Vec3& off : {Vec3(-5, 3, 5), Vec3(40, 0, 0), Vec3(-5, -3, 5)}) {
        EXPECT_FALSE(NavMesh::CalculatePath(start, off, NavMesh::AllAreas, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
        EXPECT_THAT(path.Corners(), IsEmpty());
        EXPECT_FALSE(NavMesh::CalculatePath(off, start, NavMesh::AllAreas, path));
    }

    // Into the pen there is no way: the path leads to the wall, on the side nearest to the end.
    ASSERT_TRUE(NavMesh::CalculatePath(start, {4, 0, 4}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(Distance(path.Corners().back(), Vec3(4, 0, 4)), 2.9f, 0.5f);

    path.ClearCorners();
    EXPECT_THAT(path.Corners(), IsEmpty());
}

TEST_F(NavigationTest, AreasBakedApartJoinWhereTheyMeetAndTheirTilesGoWithThem) {
    // They meet at x = 0, each ground running a metre past it; a wall near the edge on either side.
    AuthorArea("West", {-12, 0}, {26, 24}, R"({"name": "Wall", "position": [-1.5, 0, 0], "components": {
        "BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 8]}}})");
    AuthorArea("East", {12, 0}, {26, 24}, R"({"name": "Wall", "position": [1.5, 0, 2], "components": {
        "BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 8]}}})");
    AuthorArea("Squatter", {0, 0}, {10, 10});
    Bake("West");
    Bake("East");
    Bake("Squatter");
    const Vec3 west{-10, 0, 0};
    const Vec3 east{10, 0, 0};

    LoadScene("West", true);
    EXPECT_EQ(PathBetween(west, {-20, 0, 8}).Status(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(PathBetween(west, east).Status(), NavMeshPathStatus::PathInvalid) << "before the east is loaded";

    LoadScene("East", true);
    const NavMeshPath across = PathBetween(west, east);
    ASSERT_EQ(across.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(LengthOf(across), 20.5f) << "round both walls";
    EXPECT_EQ(FirstBlocked(across, "Land", 0.15f), std::nullopt);

    // An area that claims tiles that others hold is told off, and spoils nothing.
    LoadScene("Squatter", true);
    EXPECT_THAT(Log().TakeErrors(), Contains(HasSubstr("tile (0, 0) of 'Squatter' was claimed by another area")));
    EXPECT_EQ(PathBetween(west, east).Status(), NavMeshPathStatus::PathComplete);
    Scenes::Unload("Squatter");
    Step();
    EXPECT_EQ(PathBetween(west, east).Status(), NavMeshPathStatus::PathComplete);

    ASSERT_TRUE(Scenes::Unload("East"));
    Step();
    EXPECT_EQ(PathBetween(west, east).Status(), NavMeshPathStatus::PathInvalid) << "after the east is gone";
    EXPECT_EQ(PathBetween(west, {-20, 0, 8}).Status(), NavMeshPathStatus::PathComplete);

    // A single load replaces the west's tiles with the east's.
    LoadScene("East");
    EXPECT_EQ(PathBetween(west, east).Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(PathBetween({5, 0, -8}, east).Status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, AnAreaWithoutBakedTilesHasNoMeshAndADamagedFileIsAnError) {
    AuthorArea("Unbaked", {0, 0}, {24, 24});
    LoadScene("Unbaked");
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 2, NavMesh::AllAreas));

    AuthorArea("Damaged", {0, 0}, {24, 24});
    WriteGenerated(NavMeshWorld::BakedFileOf("Damaged"), "NAVT and then nothing that makes sense");
    LoadScene("Damaged");
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("'Damaged' has no navigation")));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 2, NavMesh::AllAreas));
}

/// The real first area, with the tiles that the build baked for it. Its enemies and its gate are left out: without
/// the game's services they could not start, and neither is part of the bake.
class FirstAreaNavigation : public HarnessTest {
protected:
    void SetUp() override {
        Engine::ContentSource content = Desktop::InstalledContent(Duskar::GameTypes());
        std::filesystem::copy(content.folder, _content.Path(), std::filesystem::copy_options::recursive);
        for (const char* needsTheGame : {"Enemies", "North gate"}) {
            DropSceneObject(_content.Path() / "Scenes/Scene_1.json", needsTheGame);
        }
        content.folder = _content.Path();
        Launch(std::move(content));
        LoadScene("Scene_1");
    }

private:
    TempFolder _content;
};

TEST_F(FirstAreaNavigation, PathsInTheCampGoRoundItsPropsAndInTheForestBetweenTheTrunks) {
    ASSERT_GT(NavMeshWorld::Current().TileCount(), 100);

    // From north of the tent to south of it, between the campfire and the seat.
    const Vec3 north{-3.7f, 0, 7.4f};
    const Vec3 south{-3.4f, 0, 2.3f};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(north, south, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.Corners().size(), 2u);
    EXPECT_GT(LengthOf(path), Distance(north, south) + 0.5f);
    EXPECT_EQ(FirstBlocked(path, "Ground", 0.15f), std::nullopt);

    // Far out among the trees, beyond the edge of the clearings.
    ASSERT_TRUE(NavMesh::CalculatePath({-40, 0, 60}, {-44, 0, 85}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(FirstBlocked(path, "Ground", 0.15f), std::nullopt);
}

} // namespace
} // namespace Testing
