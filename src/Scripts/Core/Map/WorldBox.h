#pragma once

#include "Engine/Json/Codec.h"
#include "Engine/Physics/AxisBox.h"

namespace Duskar::Core::World {

/// A box of the world whose sides follow its axes, as the world graph stores it: a centre and half of its size.
struct WorldBox {
    static void DeclareFields(Engine::Fields<WorldBox>& fields) {
        fields.Add("center", &WorldBox::center).Add("extents", &WorldBox::extents);
    }

    static WorldBox Of(const Engine::AxisBox& box) { return {.center = box.center, .extents = box.extents}; }

    /// The faces belong to the box, so that a point on a border between two boxes lies in both.
    bool Contains(const Engine::Vec3& point) const {
        const Engine::Vec3 offset = point - center;
        return std::abs(offset.x) <= extents.x && std::abs(offset.y) <= extents.y && std::abs(offset.z) <= extents.z;
    }

    Engine::Vec3 center{};
    Engine::Vec3 extents{};
};

} // namespace Duskar::Core::World
