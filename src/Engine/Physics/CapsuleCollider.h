#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// An upright capsule: a cylinder with a half ball on each end, along the object's Y axis. The scale along Y
/// stretches its height, the larger of the other two its radius.
class CapsuleCollider final : public Collider {
public:
    static void DeclareFields(Fields<CapsuleCollider>& fields) {
        fields.Inherit<Collider>().Add("radius", &CapsuleCollider::radius).Add("height", &CapsuleCollider::height);
    }

    float radius = 0.5f;
    /// From end to end, the half balls included; never less than twice the radius.
    float height = 2;

private:
    std::array<float, 3> Dimensions() const override { return {radius, height, 0}; }
    std::unique_ptr<btCollisionShape> MakeShape(const std::array<float, 3>& dimensions,
                                                const Vec3& scale) const override;
};

} // namespace Engine
