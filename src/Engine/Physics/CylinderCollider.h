#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// An upright cylinder with flat ends, along the object's Y axis: for what is low and round, such as a pond or a
/// hearth, which a capsule could only cover with a dome. The scale along Y stretches its height, the larger of the
/// other two its radius.
class CylinderCollider final : public Collider {
public:
    static void DeclareFields(Fields<CylinderCollider>& fields) {
        fields.Inherit<Collider>().Add("radius", &CylinderCollider::radius).Add("height", &CylinderCollider::height);
    }

    float radius = 0.5f;
    /// From end to end, about its centre.
    float height = 1;

private:
    std::array<float, 3> Dimensions() const override { return {radius, height, 0}; }
    std::unique_ptr<btCollisionShape> MakeShape(const std::array<float, 3>& dimensions,
                                                const Vec3& scale) const override;
};

} // namespace Engine
