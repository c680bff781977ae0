#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Rotations.h"

namespace Engine {

class SceneObject;

/// Where a scene object stands. The local values are relative to its parent; the world values are worked out when
/// they are asked for, and kept until the object or one above it moves.
class Transform final : public Object {
public:
    SceneObject& GetObject() const { return _object; }

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }

    void SetLocalPosition(const Vec3& position) {
        _localPosition = position;
        MarkMoved();
    }
    void SetLocalRotation(const Quat& rotation) {
        _localRotation = rotation;
        MarkMoved();
    }
    void SetLocalScale(const Vec3& scale) {
        _localScale = scale;
        MarkMoved();
    }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    const Quat& Rotation() const {
        Refresh();
        return _worldRotation;
    }
    Vec3 Forward() const { return Rotation() * Engine::Forward; }
    const Mat4& LocalToWorld() const {
        Refresh();
        return _localToWorld;
    }
    /// Where the object is scaled to nothing every point is the same, and the answer is its origin.
    Vec3 WorldToLocal(const Vec3& point) const;

    void SetPosition(const Vec3& position) {
        SetLocalPosition(_parent != nullptr ? _parent->WorldToLocal(position) : position);
    }
    void SetRotation(const Quat& rotation);
    /// Turns +Z toward a point of the world.
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

private:
    friend class SceneObject;

    explicit Transform(SceneObject& object) : _object(object) {}

    /// Whatever lies below a stale transform is stale too, so moving an object twice costs next to nothing.
    void MarkMoved() {
        if (!_isStale) {
            MarkTreeStale();
        }
    }
    void MarkTreeStale();
    void Refresh() const {
        if (_isStale) {
            Recompute();
        }
    }
    void Recompute() const;

    /// Null at the top of a scene.
    const Transform* _parent = nullptr;
    Vec3 _localPosition;
    mutable bool _isStale = true;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Quat _worldRotation;
    mutable Mat4 _localToWorld;
    SceneObject& _object;
};

} // namespace Engine
