#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/CylinderCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/UprightShapes.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scenery/Ground.h"
#include "Engine/Scenery/Scatter.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Writes each trigger report to the log as "object enter other".
class TriggerLog : public Component {
    void Write(std::string_view what, const Collider& other) const {
        Runtime::Current().GetDevice().log.Write(
            LogLevel::Info, Format("{} {} {}", GetObject().Name(), what, other.GetObject().Name()));
    }
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& floor = Place<BoxCollider>("Floor", {0, -0.5f, 0});
        floor.size = {120, 1, 120};
        floor.GetObject().SetLayer(Layers::FromName("Ground"));
    }

    template <std::derived_from<Collider> T>
    static T& Place(const std::string& name, const Vec3& position) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    static CharacterController& Hero(const Vec3& position) {
        auto& hero = Place<CharacterController>("Hero", position);
        hero.radius = 0.4f;
        hero.height = 1.8f;
        hero.center = {0, 0.9f, 0};
        return hero;
    }

    static SceneObject* FindObject(std::string_view name) {
        for (const Handle<Collider>& collider : FindComponents<Collider>()) {
            if (collider->GetObject().Name() == name) {
                return &collider->GetObject();
            }
        }
        return nullptr;
    }

    static Vec2 Across(const Transform& transform) { return {transform.Position().x, transform.Position().z}; }
};

TEST_F(PhysicsTest, AHeroSlidesAlongAWallAndAroundATrunkWithoutSticking) {
    Place<BoxCollider>("Wall", {2, 1, 0}).size = {0.5f, 2, 100};
    auto& hero = Hero({0, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        hero.Move(Vec3(1, 0, 1) * 5.0f / 60.0f + Vec3(0, -0.1f, 0));
    }
    // It came to the wall and went on along it at the speed that was left along the wall.
    EXPECT_NEAR(hero.GetTransform().Position().x, 2 - 0.25f - 0.4f - 0.02f, 0.01f);
    EXPECT_NEAR(hero.GetTransform().Position().z, 5, 0.05f);
    EXPECT_NEAR(hero.GetTransform().Position().y, 0.02f, 0.01f);

    const Vec2 trunk{0, 8};
    Place<CapsuleCollider>("Trunk", {0, 1, 8}).radius = 0.3f;
    hero.GetTransform().SetPosition({0.1f, 0, 5});
    float closest = 100;
    for (int frame = 0; frame < 90; ++frame) {
        hero.Move({0, -0.1f, 5.0f / 60.0f});
        closest = std::min(closest, Distance(Across(hero.GetTransform()), trunk));
    }
    EXPECT_GE(closest, 0.7f);
    EXPECT_GT(hero.GetTransform().Position().z, 9.5f) << "it was held by the trunk";
    EXPECT_TRUE(hero.IsGrounded());

    // A pond, low and round, and as wide as its object's scale makes it.
    const float x = hero.GetTransform().Position().x;
    Place<CylinderCollider>("Pond", {x, 0.5f, 16}).GetTransform().SetLocalScale({2, 1, 2});
    for (int frame = 0; frame < 60; ++frame) {
        hero.Move({0, -0.1f, 5.0f / 60.0f});
    }
    EXPECT_NEAR(hero.GetTransform().Position().z, 16 - 2 * 0.5f - 0.4f - 0.02f, 0.01f);
    EXPECT_NEAR(hero.GetTransform().Position().x, x, 0.01f);
}

TEST_F(PhysicsTest, AHeroGoesThroughNothingAtTwelveMetresASecondInTenthOfASecondFrames) {
    // Thin things, each straight ahead of a hero of its own, and the ground below: at 1.2 m a frame, a check at the end
    // of each move would step over all of them. A hero may slide around a round one, but never cross it.
    Place<BoxCollider>("Board", {0, 1, 5}).size = {3, 2, 0.05f};
    Place<CapsuleCollider>("Sapling", {3.05f, 1, 5}).radius = 0.08f;
    Place<SphereCollider>("Stone", {6.05f, 0.3f, 5}).radius = 0.3f;
    for (const auto& [x, passage] : {std::pair{0.0f, 0.0f}, {3.0f, 0.4f + 0.08f}, {6.0f, 0.3f}}) {
        auto& hero = Hero({x, 0.5f, 0});
        Vec3 before = hero.GetTransform().Position();
        for (int frame = 0; frame < 20; ++frame) {
            hero.Move(Vec3(0, -9.81f * 0.1f, 12 * 0.1f));
            const Vec3 after = hero.GetTransform().Position();
            EXPECT_GE(after.y, -0.001f) << "it fell through the ground";
            if (before.z < 5 && after.z >= 5) {
                const float crossedAt = glm::mix(before.x, after.x, (5 - before.z) / (after.z - before.z));
                EXPECT_GE(std::abs(crossedAt - (x + 0.05f)), passage) << "the hero at x " << x << " went through";
            }
            before = after;
        }
        if (passage == 0) {
            EXPECT_LT(hero.GetTransform().Position().z, 5.0f);
        }
        hero.GetObject().SetActive(false);
    }
}

TEST_F(PhysicsTest, AHeroLandsStaysGroundedDownASmallStepAndIsPushedOutOfWhatItIsPutIn) {
    auto& hero = Hero({0, 1, 0});
    hero.Move({0, -0.5f, 0});
    EXPECT_FALSE(hero.IsGrounded());
    hero.Move({0, -0.6f, 0});
    EXPECT_TRUE(hero.IsGrounded());
    EXPECT_NEAR(hero.GetTransform().Position().y, 0.02f, 0.005f);

    // Off a ledge 0.2 m high, with the small push downward that a walk has: it keeps to the ground.
    Place<BoxCollider>("Ledge", {0, 0.1f, 5}).size = {4, 0.2f, 4};
    hero.GetTransform().SetPosition({0, 0.22f, 6});
    hero.Move({0, -0.01f, 0});
    ASSERT_TRUE(hero.IsGrounded());
    for (int frame = 0; frame < 20; ++frame) {
        hero.Move({0, -0.01f, 0.1f});
        EXPECT_TRUE(hero.IsGrounded()) << "frame " << frame;
    }
    // On the ground below, touching it or within the skin, never sunk into it.
    EXPECT_NEAR(hero.GetTransform().Position().y, 0.01f, 0.011f);

    // Teleported half into a rock, it comes out of it at the next move and stands on the ground beside it.
    Place<BoxCollider>("Rock", {10, 0.5f, 0}).size = {1, 1, 1};
    hero.GetTransform().SetPosition({10.7f, 0, 0});
    hero.Move({0, -0.1f, 0});
    EXPECT_GE(hero.GetTransform().Position().x, 10.5f + 0.4f);
    EXPECT_NEAR(hero.GetTransform().Position().y, 0.01f, 0.011f);
}

/// The first contact that Bullet's general sweep finds, whichever way its normal points.
struct FirstContact final : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
        m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
        normal = result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    btVector3 normal;
};

TEST(UprightShapes, MeetWhatStandsUprightWhereBulletsGeneralSweepDoes) {
    // Turned about Y only, or not at all; the capsule that moves is a character's.
    btBoxShape box({1.2f, 1, 0.7f});
    btCylinderShape cylinder({0.8f, 0.8f, 0.8f});
    btCapsuleShape capsule(0.4f, 1.2f);
    btSphereShape sphere(0.6f);
    const btCapsuleShape mover(0.4f, 1.0f);
    SeededRandom random(11);
    const auto draw = [&](float from, float to) { return Random::Range(from, to, random); };
    int sideways = 0;
    int onTop = 0;
    for (btCollisionShape* shape : std::initializer_list<btCollisionShape*>{&box, &cylinder, &capsule, &sphere}) {
        btCollisionObject body;
        body.setCollisionShape(shape);
        for (int sweep = 0; sweep < 400; ++sweep) {
            body.setWorldTransform(
                btTransform(btQuaternion(btVector3(0, 1, 0), draw(0, 3.14f)), btVector3(0, draw(0.5f, 1.2f), 0)));
            // From beside it at about the same height, or from above it, by up to 1.2 m in any way.
            const bool fromAbove = sweep % 4 == 0;
            const btVector3 from = fromAbove ? btVector3(draw(-0.3f, 0.3f), draw(3.2f, 3.6f), draw(-0.1f, 0.1f))
                                             : btVector3(draw(-3, 3), draw(0.4f, 3.0f), draw(-3, 3));
            const btVector3 motion = fromAbove ? btVector3(draw(-0.05f, 0.05f), draw(-1.5f, 0), draw(-0.05f, 0.05f))
                                               : btVector3(draw(-2.5f, 2.5f), draw(-0.2f, 0.2f), draw(-2.5f, 2.5f));
            const UprightShapes::Capsule moving{from, mover.getHalfHeight(), mover.getRadius()};
            const auto answer = UprightShapes::Sweep(body, moving, motion);
            const auto grown = UprightShapes::Sweep(body, {from, moving.halfCore, moving.radius + 0.005f}, motion);
            const auto shrunk = UprightShapes::Sweep(body, {from, moving.halfCore, moving.radius - 0.005f}, motion);
            btCollisionObject start;
            start.setCollisionShape(
                const_cast<btCapsuleShape*>(&mover)); // NOLINT(cppcoreguidelines-pro-type-const-cast)
            start.setWorldTransform(btTransform(btQuaternion::getIdentity(), from));
            if (!answer.isKnown || (answer.contact && answer.contact->fraction == 0)) {
                continue;
            }
            (fromAbove ? onTop : sideways) += 1;
            FirstContact bullet;
            btCollisionWorld::objectQuerySingle(&mover, start.getWorldTransform(),
                                                btTransform(btQuaternion::getIdentity(), from + motion), &body, shape,
                                                body.getWorldTransform(), bullet, 0);
            const std::string where = Format("shape {}, sweep {}", shape->getName(), sweep);
            if (!bullet.hasHit()) {
                // A near miss may go either way.
                EXPECT_TRUE(!answer.contact || !shrunk.contact) << where;
                continue;
            }
            ASSERT_TRUE(answer.contact || grown.contact) << where;
            if (answer.contact) {
                // Bullet rounds a box's edges by its margin of 4 cm, and so meets a corner up to that much later;
                // the box as made has sharp ones.
                const float margin = shape == &box ? 0.04f : 0.005f;
                EXPECT_NEAR(answer.contact->fraction * motion.length(), bullet.m_closestHitFraction * motion.length(),
                            margin)
                    << where;
                EXPECT_GT(answer.contact->normal.dot(bullet.normal.normalized()), 0.99f) << where;
            }
        }
    }
    // Both ways of meeting were tried often enough to count.
    EXPECT_GT(sideways, 500);
    EXPECT_GT(onTop, 150);
}

TEST_F(PhysicsTest, ATriggerReportsWhatComesStaysAndLeavesAndWhatIsTakenAway) {
    auto& trigger = Place<BoxCollider>("Gate", {0, 1, 0});
    trigger.size = {2, 2, 2};
    trigger.isTrigger = true;
    trigger.GetObject().AddComponent<TriggerLog>();
    auto& crate = Place<BoxCollider>("Crate", {5, 1, 0});
    auto& hero = Hero({0, 0, 5});
    Place<SphereCollider>("Other trigger", {0, 1, 0}).isTrigger = true;
    Step(1, 20ms);
    EXPECT_THAT(Log().TakeLines(), IsEmpty());

    crate.GetTransform().SetPosition({0.5f, 1, 0});
    hero.Move({0, 0, -5});
    Step(1, 20ms);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("Gate enter Crate", "Gate enter Hero"));
    Step(1, 40ms);
    EXPECT_THAT(Log().TakeLines(),
                ElementsAre("Gate stay Crate", "Gate stay Hero", "Gate stay Crate", "Gate stay Hero"));

    // Taken away, each leaves at once, and comes in again after the next step once it is back.
    crate.SetEnabled(false);
    hero.GetObject().SetActive(false);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("Gate exit Crate", "Gate exit Hero"));
    Step(1, 20ms);
    EXPECT_THAT(Log().TakeLines(), IsEmpty());
    crate.SetEnabled(true);
    hero.GetObject().SetActive(true);
    Step(1, 20ms);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("Gate enter Crate", "Gate enter Hero"));

    crate.GetObject().Destroy();
    EXPECT_THAT(Log().TakeLines(), IsEmpty()) << "it is not destroyed before the end of the frame";
    Step(1, 20ms);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("Gate stay Crate", "Gate stay Hero", "Gate exit Crate"));

    // A trigger that comes back reports what is already inside it; one that walks out reports it.
    trigger.SetEnabled(false);
    Step(1, 20ms);
    trigger.SetEnabled(true);
    Step(1, 20ms);
    hero.Move({0, 0, 5});
    Step(1, 20ms);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("Gate enter Hero", "Gate exit Hero"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestSolidThingOnTheLayersOfItsMask) {
    auto& crate = Place<BoxCollider>("Crate", {0, 1, 0});
    crate.GetObject().SetLayer(Layers::FromName("Enemy"));
    crate.GetTransform().SetLocalScale({2, 1, 2});
    Place<SphereCollider>("Zone", {0, 3, 0}).isTrigger = true;

    Physics::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.9f, 10, 0}, {0, -2, 0}, 100, hit));
    EXPECT_EQ(hit.collider, &crate);
    EXPECT_THAT(hit.point, IsNear(Vec3(0.9f, 1.5f, 0)));
    EXPECT_THAT(hit.normal, IsNear(Up));
    EXPECT_NEAR(hit.distance, 8.5f, 0.001f);
    EXPECT_THAT(crate.Bounds().extents, IsNear(Vec3(1, 0.5f, 1)));

    ASSERT_TRUE(Physics::Raycast({0.9f, 10, 0}, {0, -1, 0}, 100, Physics::LayerMask("Ground", "Player"), hit));
    EXPECT_EQ(hit.object->Name(), "Floor");
    EXPECT_NEAR(hit.distance, 10, 0.001f);
    EXPECT_FALSE(Physics::Raycast({0.9f, 10, 0}, {0, -1, 0}, 8, hit)) << "it reached past its length";
    EXPECT_FALSE(Physics::Raycast({0.9f, 10, 0}, {0, -1, 0}, 100, Physics::LayerMask("Resource"), hit));
    EXPECT_THAT([] { Physics::LayerMask("Grund"); }, FailsWith("there is no layer 'Grund'"));

    // A collider follows its object when that moves, and is gone while it is inactive.
    crate.GetTransform().SetPosition({20, 1, 0});
    Physics::FollowTransforms();
    EXPECT_FALSE(Physics::Raycast({0.9f, 10, 0}, {0, -1, 0}, 9, hit));
    ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, 100, hit));
    crate.GetObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.object->Name(), "Floor");
}

TEST_F(PhysicsTest, TagsLayersGroundAndScatteredPropsComeFromContent) {
    Author("Rock.json", R"({"$type": "Model", "pieces": [{"shape": "Ball"}]})");
    Author("Grass.json", R"({"$type": "Model", "pieces": [{"shape": "Ball", "scale": [0.1, 0.1, 0.1]}]})");
    Author("Templates/Wolf.json",
           R"({"$type": "Template", "name": "Wolf", "tag": "Enemy", "layer": "Enemy",
               "components": {"CapsuleCollider": {"radius": 0.3}}})");
    Author("Scenes/Field.json", R"({"$type": "Scene", "objects": [
        {"name": "Land", "position": [0, 100, 0], "layer": "Ground", "components": {"Ground": {"size": [40, 40]}}},
        {"name": "Rocks", "position": [0, 100, 0], "layer": "Scenery", "components": {"Scatter": {
            "models": ["Rock", "Grass"], "seed": 3, "spacing": 4, "scale": [1, 2], "size": [40, 40],
            "colliders": [{"model": "Rock", "radius": 0.8, "height": 1.5}]}}},
        {"template": "Templates/Wolf", "position": [50, 100, 0]},
        {"template": "Templates/Wolf", "name": "Pet", "tag": "Player", "layer": "Player", "position": [60, 100, 0]}]})");
    LoadScene("Field");

    const auto* wolf = FindObject("Wolf");
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(wolf->CompareTag("Enemy"));
    EXPECT_EQ(Layers::NameOf(wolf->Layer()), "Enemy");
    EXPECT_EQ(FindObject("Pet")->Tag(), "Player");
    EXPECT_EQ(SceneObject::Create("Plain").Tag(), "Untagged");
    Physics::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({60, 110, 0}, {0, -1, 0}, 20, Physics::LayerMask("Player"), hit));
    EXPECT_EQ(hit.object->Name(), "Pet");

    // Every rock stands in the way of a ray, scaled with it; the grass does not, and the ground lies under all of it.
    int rocks = 0;
    for (const ScatteredProp& prop : FindComponent<Scatter>()->PropsIn({{-20, -20}, {20, 20}})) {
        const Vec3 foot(prop.localToWorld[3]);
        const float scale = Length(Vec3(prop.localToWorld[0]));
        ASSERT_TRUE(Physics::Raycast(foot + Vec3(0, 10, 0), {0, -1, 0}, 20, hit));
        if (prop.model->Bounds().radius > 0.5f) {
            ++rocks;
            EXPECT_EQ(hit.object->Name(), "Rocks");
            EXPECT_NEAR(hit.point.y, 100 + 1.5f * scale, 0.01f);
            EXPECT_EQ(hit.collider, nullptr);
        } else {
            EXPECT_EQ(hit.object->Name(), "Land");
            EXPECT_NEAR(hit.point.y, 100, 0.001f);
        }
    }
    EXPECT_GT(rocks, 10);
    ASSERT_TRUE(Physics::Raycast({0, 105, 80}, {0, -1, 0}, 20, Physics::LayerMask("Ground"), hit))
        << "the ground reaches well beyond its edge";

    Author("Scenes/Bad.json", R"({"$type": "Scene", "objects": [{"name": "A", "layer": "Sky"}]})");
    EXPECT_THAT([&] { LoadScene("Bad"); }, FailsWith("there is no layer 'Sky'"));
}

} // namespace
} // namespace Testing
