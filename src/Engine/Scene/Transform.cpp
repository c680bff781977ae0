/*
 * Works out world placement lazily: a move marks the subtree stale, and the next read recomputes
 * through the parents.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {

Vec3 Transform::WorldToLocal(const Vec3& point) const {
    const glm::mat3 axes(LocalToWorld());
    // A scale of zero on one axis makes the determinant 0, and there is no inverse to take.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (point - Position()) : Vec3(0);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent != nullptr ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::MarkTreeStale() {
    _isStale = true;
    for (const auto& child : _object.Children()) {
        child->GetTransform().MarkMoved();
    }
}

void Transform::Recompute() const {
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent != nullptr) {
        // Asking the parent refreshes it first, so a fresh transform never hangs below a stale
        // one, which MarkMoved relies on.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _worldRotation = _parent->Rotation() * _localRotation;
    }
    _isStale = false;
}

} // namespace Engine
