#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

/// In a body's user index: what its user pointer is.
enum BodyKind : int { SceneryBody = 0, ColliderBody = 1 };

/// Gathers the live, solid colliders that touch or overlap a trigger.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& trigger, std::vector<Collider*>& found)
        : trigger(trigger), found(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& body = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return PhysicsWorld::ColliderOf(body) != nullptr && PhysicsWorld::Meets(body, ~0u, &trigger);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/,
                             int /*index0*/, const btCollisionObjectWrapper* second, int /*part1*/,
                             int /*index1*/) override {
        if (point.getDistance() <= 0) {
            const btCollisionObject* other =
                first->getCollisionObject() == &trigger ? second->getCollisionObject() : first->getCollisionObject();
            found.push_back(PhysicsWorld::ColliderOf(*other));
        }
        return 0;
    }

    const btCollisionObject& trigger;
    std::vector<Collider*>& found;
};

} // namespace

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<btCollisionWorld>(&_dispatcher, &_broadphase, &_configuration)) {
    // Nothing moves by itself, so there are no pairs to keep between queries, nor to look for when a body moves.
    _world->setForceUpdateAllAabbs(false);
    _broadphase.m_deferedcollide = true;
    _made = this;
}

PhysicsWorld::~PhysicsWorld() {
    _made = nullptr;
}

void PhysicsWorld::AddScenery(btCollisionObject& body, const Component& owner) {
    body.setUserPointer(const_cast<Component*>(&owner)); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    body.setUserIndex(SceneryBody);
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    _world->addCollisionObject(&body);
}

void PhysicsWorld::Remove(btCollisionObject& body) {
    _world->removeCollisionObject(&body);
}

void PhysicsWorld::Join(Collider& collider, btCollisionObject& body) {
    body.setUserPointer(&collider);
    body.setUserIndex(ColliderBody);
    collider._serial = _nextSerial++;
    _world->addCollisionObject(&body);
    _colliders.push_back(&collider);
    // Its fields are often set just after it is added, and the next query should see them.
    _followedInFrame = Never;
    ++_moves;
}

void PhysicsWorld::Leave(Collider& collider) {
    _world->removeCollisionObject(collider._body.get());
    std::erase(_colliders, &collider);
    // A trigger that goes forgets what was inside, so that it reports all of it again when it comes back.
    collider._inside.clear();
    // By index: an exit may take others away.
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider& trigger = *_colliders[i];
        if (const auto place = std::ranges::find(trigger._inside, &collider); place != trigger._inside.end()) {
            trigger._inside.erase(place);
            Deliver(trigger, Report::Exit, collider);
        }
    }
}

void PhysicsWorld::FollowTransformsOnce() {
    const std::uint64_t frame = Runtime::Current().Clock().frame;
    if (frame != _followedInFrame || _steps != _followedAtStep) {
        FollowTransforms();
    }
}

void PhysicsWorld::FollowTransforms() {
    _followedInFrame = Runtime::Current().Clock().frame;
    _followedAtStep = _steps;
    for (Collider* collider : _colliders) {
        if (collider->Follow()) {
            ++_moves;
        }
    }
}

void PhysicsWorld::AfterPhysicsStep() {
    ++_steps;
    FollowTransforms();
    // A copy, since a report may enable or disable triggers; those that come meanwhile report after the next step.
    _triggersToReport.clear();
    std::ranges::copy_if(_colliders, std::back_inserter(_triggersToReport),
                         [](const Collider* collider) { return collider->isTrigger; });
    for (Collider* trigger : _triggersToReport) {
        if (trigger->_isInWorld && trigger->isTrigger) {
            ReportTriggers(*trigger);
        }
    }
}

void PhysicsWorld::ReportTriggers(Collider& trigger) {
    _found.clear();
    OverlapCollector collector(*trigger._body, _found);
    _world->contactTest(trigger._body.get(), collector);
    std::ranges::sort(_found, BySerial);
    _found.erase(std::ranges::unique(_found).begin(), _found.end());

    // Both lists are in the order of the serials, so one walk finds who came, who stayed and who left.
    _reports.clear();
    auto before = trigger._inside.begin();
    auto now = _found.begin();
    while (before != trigger._inside.end() || now != _found.end()) {
        if (now == _found.end() || (before != trigger._inside.end() && BySerial(*before, *now))) {
            _reports.push_back({Report::Exit, *before++});
        } else if (before == trigger._inside.end() || BySerial(*now, *before)) {
            _reports.push_back({Report::Enter, *now++});
        } else {
            _reports.push_back({Report::Stay, *now++});
            ++before;
        }
    }
    trigger._inside.swap(_found);

    for (const auto& [report, other] : _reports) {
        // A callback before may have taken either out of the world, and that was reported already.
        if (!trigger._isInWorld) {
            return;
        }
        if (other->_isInWorld || report == Report::Exit) {
            Deliver(trigger, report, *other);
        }
    }
}

void PhysicsWorld::Deliver(Collider& trigger, Report report, Collider& other) {
    void (Component::*callback)(Collider&) = report == Report::Enter  ? &Component::OnTriggerEnter
                                             : report == Report::Stay ? &Component::OnTriggerStay
                                                                      : &Component::OnTriggerExit;
    // By index: a callback may add components.
    for (std::size_t i = 0; i < trigger.GetObject().Components().size(); ++i) {
        Component& component = *trigger.GetObject().Components()[i];
        if (component.IsLive()) {
            component.Call<Collider&>(callback, other);
        }
    }
}

bool PhysicsWorld::Meets(const btCollisionObject& body, std::uint32_t layerMask, const btCollisionObject* ignored) {
    if (&body == ignored) {
        return false;
    }
    const Component& owner = OwnerOf(body);
    const Collider* collider = ColliderOf(body);
    return owner.IsLive() && (collider == nullptr || !collider->isTrigger) &&
           (layerMask & (1u << static_cast<unsigned>(owner.GetObject().Layer()))) != 0;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& body) {
    return body.getUserIndex() == ColliderBody ? static_cast<Collider*>(body.getUserPointer()) : nullptr;
}

const Component& PhysicsWorld::OwnerOf(const btCollisionObject& body) {
    return *static_cast<const Component*>(body.getUserPointer());
}

bool PhysicsWorld::BySerial(const Collider* a, const Collider* b) {
    return a->_serial < b->_serial;
}

} // namespace Engine
