#pragma once

#include "Engine/Physics/AxisBox.h"
#include "Engine/Scene/Component.h"

#include <array>

class btCollisionObject;
class btCollisionShape;

namespace Engine {

/// A shape of a scene object: solid, so that character controllers stop at it and ray casts hit it, or a trigger,
/// which tells the components of its object what comes in and goes out (see `Component::OnTriggerEnter`).
///
/// It is in the world while it is live. It follows its object's transform, scale included, at each physics step and
/// at the first query of each stage that follows; so a gate that swings or an enemy that walks is where it is drawn.
/// `Physics::FollowTransforms` catches up at once, for a query right after a move.
class Collider : public Component {
public:
    static void DeclareFields(Fields<Collider>& fields) {
        fields.Add("center", &Collider::center).Add("isTrigger", &Collider::isTrigger);
    }

    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    /// The box about it in the world; a point at its object while it is not live.
    AxisBox Bounds() const;

    /// In the object's space.
    Vec3 center;
    /// A trigger lets everything through and reports it; rays and character controllers pass it by.
    bool isTrigger = false;

protected:
    /// Where it stands in the world: the origin of its shape, its rotation, and the scale of its shape.
    struct Placement {
        Vec3 origin;
        Quat rotation;
        Vec3 scale{1};
    };

    Collider();

    /// What its shape is made from, apart from the scale; when they change, the shape is made again.
    virtual std::array<float, 3> Dimensions() const = 0;
    virtual std::unique_ptr<btCollisionShape> MakeShape(const std::array<float, 3>& dimensions,
                                                        const Vec3& scale) const = 0;
    virtual Placement WorldPlacement() const;

    /// Null while it is not live.
    btCollisionObject* Body() const { return _isInWorld ? _body.get() : nullptr; }
    /// Puts the body where the object now is, at once. True when it had to move.
    bool Follow();

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _body;
    /// What the body was last placed from, to tell whether it has to move.
    Mat4 _placedFrom;
    std::array<float, 3> _madeFrom{};
    /// Counts up each time one comes into the world: the order of trigger reports.
    std::uint64_t _serial = 0;
    bool _isInWorld = false;
    /// For a trigger, what was inside it after the last physics step, in the order of their serials.
    std::vector<Collider*> _inside;
};

} // namespace Engine
