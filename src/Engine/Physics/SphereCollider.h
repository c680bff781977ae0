#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A ball. Its radius grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void DeclareFields(Fields<SphereCollider>& fields) {
        fields.Inherit<Collider>().Add("radius", &SphereCollider::radius);
    }

    float radius = 0.5f;

private:
    std::array<float, 3> Dimensions() const override { return {radius, 0, 0}; }
    std::unique_ptr<btCollisionShape> MakeShape(const std::array<float, 3>& dimensions,
                                                const Vec3& scale) const override;
};

} // namespace Engine
