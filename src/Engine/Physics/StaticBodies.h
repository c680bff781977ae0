#pragma once

#include "Engine/Math/Rotations.h"

#include <btBulletCollisionCommon.h>

#include <deque>
#include <map>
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

    /// An upright cylinder that stands on the point, `height` tall. Its size is kept to the centimetre, so that
    /// cylinders of a size share their shape: a forest of them joins the world in a frame.
    void AddCylinder(const Vec3& foot, float radius, float height);
    /// Half of its size along each axis of the world.
    void AddBox(const Vec3& center, const Vec3& extents);

private:
    struct Body {
        btCollisionObject object;
    };

    void Add(const Vec3& center, btCollisionShape& shape);

    const Component& _owner;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    /// Cylinders by their radius and height in centimetres.
    std::map<std::pair<int, int>, btCollisionShape*> _cylinders;
    /// Where they stay put, since the world holds them by their address.
    std::deque<Body> _bodies;
};

} // namespace Engine
