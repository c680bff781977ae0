#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// Moves a character through the world as an upright capsule that slides along what it meets, instead of passing
/// through it, and keeps it on the ground.
///
/// The capsule stands at the object's position plus `center`; it turns with nothing and ignores the scale. Setting
/// the object's position moves it too, so a teleport is `Transform::SetPosition`. It is never a trigger, but triggers
/// report it. While it is not live it is out of the world, and `Move` moves the transform only.
class CharacterController final : public Collider {
public:
    static void DeclareFields(Fields<CharacterController>& fields) {
        fields.Add("center", &CharacterController::center)
            .Add("radius", &CharacterController::radius)
            .Add("height", &CharacterController::height)
            .Add("skinWidth", &CharacterController::skinWidth)
            .Add("slopeLimit", &CharacterController::slopeLimit)
            .Add("stepOffset", &CharacterController::stepOffset);
    }

    CharacterController() { center = {0, 1, 0}; }

    /// Sweeps the capsule along `motion`, sliding along what it meets; then pushes it out of whatever it has come to
    /// overlap, and keeps it on the ground when it walks over a dip or down a step no taller than `stepOffset`.
    /// However long the motion, it passes through nothing solid.
    void Move(const Vec3& motion);
    /// Whether the last move ended on something below it: ground no steeper than `slopeLimit`, or an edge.
    bool IsGrounded() const { return _isGrounded; }

    float radius = 0.5f;
    /// From end to end; never less than twice the radius.
    float height = 2;
    /// The gap that it keeps from what it touches, so that it never starts a sweep inside something.
    float skinWidth = 0.02f;
    /// The steepest ground, in degrees, that it can stand on; it slides along anything steeper as along a wall.
    float slopeLimit = 45;
    /// How far it follows the ground down from one move to the next without leaving it.
    float stepOffset = 0.3f;

private:
    struct Hit {
        float distance;
        Vec3 normal;
    };

    std::array<float, 3> Dimensions() const override { return {radius, height, 0}; }
    std::unique_ptr<btCollisionShape> MakeShape(const std::array<float, 3>& dimensions,
                                                const Vec3& scale) const override;
    Placement WorldPlacement() const override { return {GetTransform().Position() + center, Quat(), Vec3(1)}; }

    /// The first thing in the way of the capsule's centre going from `from` by `motion`.
    std::optional<Hit> Sweep(const Vec3& from, const Vec3& motion) const;
    /// Returns the centre, moved out of everything that the capsule overlaps there.
    Vec3 PushOut(Vec3 at);
    bool IsWalkable(const Vec3& normal) const;

    bool _isGrounded = false;
    /// What the world's count of moves was at the last move; while nothing else moves, nothing can come into it.
    std::uint64_t _movesSeen = ~std::uint64_t{0};
};

} // namespace Engine
