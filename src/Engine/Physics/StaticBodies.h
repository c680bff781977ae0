#pragma once

#include "Engine/Math/Rotations.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;

/// Solid shapes that never move, which a piece of scenery puts into the collision world while it lasts: the ground,
/// scattered trees and rocks. They are solid only while their owner is live, and on its object's layer.
class StaticBodies {
public:
    explicit StaticBodies(const Component& owner);
    ~StaticBodies();
    StaticBodies(const StaticBodies&) = delete;
    StaticBodies& operator=(const StaticBodies&) = delete;

    /// An upright cylinder that stands on the point, `height` tall.
    void AddCylinder(const Vec3& foot, float radius, float height);
    /// Half of its size along each axis of the world.
    void AddBox(const Vec3& center, const Vec3& extents);
    std::size_t Count() const { return _bodies.size(); }

private:
    struct Body;

    void Add(std::unique_ptr<Body> body);

    const Component& _owner;
    std::vector<std::unique_ptr<Body>> _bodies;
};

} // namespace Engine
