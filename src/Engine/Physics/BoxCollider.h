#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A box, turned and scaled with its object.
class BoxCollider final : public Collider {
public:
    static void DeclareFields(Fields<BoxCollider>& fields) {
        fields.Inherit<Collider>().Add("size", &BoxCollider::size);
    }

    /// Along the object's axes, before its scale.
    Vec3 size{1};

private:
    std::array<float, 3> Dimensions() const override { return {size.x, size.y, size.z}; }
    std::unique_ptr<btCollisionShape> MakeShape(const std::array<float, 3>& dimensions,
                                                const Vec3& scale) const override;
};

} // namespace Engine
