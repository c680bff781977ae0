#include "Engine/Scene/Scenes.h"
#include "Engine/Scenery/Area.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// The real game on the real content, with the hero standing at the camp.
class WorldCollision : public GameTest {
protected:
    void SetUp() override {
        LaunchWith();
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Hero().IsActiveInHierarchy(); });
        StepSeconds(1.5f);
    }

    static SceneObject& Hero() {
        return FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Inactive::Include)->GetObject();
    }
    static Vec2 At() {
        const Vec3 position = Hero().GetTransform().Position();
        return {position.x, position.z};
    }
    static const Area& AreaNamed(std::string_view name) {
        for (const Handle<Area>& area : FindComponents<Area>()) {
            if (area->GetObject().Name() == name) {
                return *area;
            }
        }
        throw std::runtime_error("no such area");
    }

    /// Holds the keys down for that long, or until the condition holds, and lets them go.
    void Walk(std::initializer_list<InputControl> keys, float seconds, const std::function<bool()>& until = {}) {
        for (const InputControl key : keys) {
            Post(ControlChanged{key, true});
        }
        if (until) {
            StepUntil(until, seconds);
        } else {
            StepSeconds(seconds);
        }
        for (const InputControl key : keys) {
            Post(ControlChanged{key, false});
        }
        StepSeconds(0.2f);
    }
};

TEST_F(WorldCollision, TheHeroStopsAtTheForestsEdgeAndAtTheTentAndSlidesAlongThem) {
    // East from the camp, to where the forest begins, which it never enters however long it walks on; pushed on to
    // the south-east, it slides along the edge.
    Walk({InputControl::D}, 3);
    const Vec2 atEdge = At();
    EXPECT_GT(atEdge.x, 2.5f);
    Walk({InputControl::D}, 1);
    EXPECT_LT(At().x, atEdge.x + 0.05f);
    EXPECT_LT(AreaNamed("Glades").DistanceTo(At()), 0) << "it went in under the trees";
    Walk({InputControl::D, InputControl::S}, 1);
    EXPECT_LT(At().y, atEdge.y - 1.5f) << "it stuck to the edge";
    EXPECT_LT(At().x, atEdge.x + 0.05f);

    // Back to the path, up it, and west straight at the tent, which it goes round to the north.
    Walk({InputControl::A}, 3, [] { return At().x < 0; });
    Walk({InputControl::W}, 3, [] { return At().y > 5.0f; });
    ASSERT_NEAR(At().y, 5.4f, 0.4f) << "a little north of the tent's middle";
    const Vec2 tent{-3.7f, 4.7f};
    float closest = 100;
    for (int step = 0; step < 10; ++step) {
        Walk({InputControl::A}, 0.15f);
        closest = std::min(closest, Distance(At(), tent));
    }
    EXPECT_GT(closest, 1.3f + 0.45f);
    EXPECT_LT(At().x, tent.x) << "it went round the tent";
    EXPECT_GT(At().y, tent.y + 0.5f);
}

} // namespace
} // namespace Testing
