#pragma once

#include "Engine/Core/LaunchStatic.h"
#include "Engine/Math/Vectors.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Collider;
class Component;

/// The collision world of a launch: every live collider and every solid piece of scenery, for queries only. Nothing
/// in it moves by itself; colliders follow their transforms and character controllers move by sweeping.
///
/// Only the engine's own physics and scenery code sees it: the rest of the engine and the game use `Physics`.
/// It is made at the first use in a launch and ends with the launch, after the scenes.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current() { return LaunchStatic<PhysicsWorld>(); }
    /// Null when nothing in this launch has used physics yet.
    static PhysicsWorld* IfMade() { return _made; }

    btCollisionWorld& Bullet() { return *_world; }

    /// `owner` must remove the body before it ends; the body is solid only while `owner` is live.
    void AddScenery(btCollisionObject& body, const Component& owner);
    void Remove(btCollisionObject& body);

    void Join(Collider& collider, btCollisionObject& body);
    /// Reports its leaving to every trigger that it was inside.
    void Leave(Collider& collider);

    /// Moves the bodies of the colliders whose transforms have changed, once in each stage of a frame.
    void FollowTransformsOnce();
    void FollowTransforms();
    /// Counts the times that colliders have followed their transforms somewhere else, or come into the world.
    std::uint64_t Moves() const { return _moves; }
    /// After a physics step: the colliders follow their transforms, and the triggers report.
    void AfterPhysicsStep();

    /// Whether a query that picks `layerMask` meets the body: a solid and live one, other than `ignored`.
    static bool Meets(const btCollisionObject& body, std::uint32_t layerMask, const btCollisionObject* ignored);
    /// Null for scenery.
    static Collider* ColliderOf(const btCollisionObject& body);
    static const Component& OwnerOf(const btCollisionObject& body);

private:
    enum class Report : std::uint8_t { Enter, Stay, Exit };
    struct PendingReport {
        Report report;
        Collider* other;
    };

    void ReportTriggers(Collider& trigger);
    static bool BySerial(const Collider* a, const Collider* b);
    static void Deliver(Collider& trigger, Report report, Collider& other);

    static inline PhysicsWorld* _made = nullptr;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    /// Every query walks the broadphase's trees itself, so no pairs are kept: keeping them cost a scan of all pairs for
    /// each body that leaves, which made unloading an area take tens of milliseconds.
    btNullPairCache _pairs;
    btDbvtBroadphase _broadphase{&_pairs};
    std::unique_ptr<btCollisionWorld> _world;
    /// In the order in which they came, the triggers among them.
    std::vector<Collider*> _colliders;
    std::uint64_t _nextSerial = 1;
    /// The frame and the physics step at which the colliders last followed their transforms.
    static constexpr std::uint64_t Never = ~std::uint64_t{0};
    std::uint64_t _followedInFrame = Never;
    std::uint64_t _followedAtStep = 0;
    std::uint64_t _steps = 0;
    std::uint64_t _moves = 0;
    // Kept, so that a steady step allocates nothing.
    std::vector<Collider*> _triggersToReport;
    std::vector<Collider*> _found;
    std::vector<PendingReport> _reports;
};

} // namespace Engine
