#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A place in the world.
struct Placement {
    Vec3 position;
    Quat rotation = {};
};

namespace Detail {
/// Copies `root` and returns the copy of `wanted`, which is part of it.
Object& CopyTree(SceneObject& root, const Object& wanted, SceneObject* parent,
                 const std::optional<Placement>& placement);
} // namespace Detail

/// Copies a template or any other object, with all below it, and returns the counterpart of `original`, which may be
/// the object, its transform or one of its components.
///
/// Declared fields are copied as they stand now, and references within the tree lead to the copies. The copy keeps
/// the original's local placement unless it is given one. If it is active, its creation callbacks run at once.
template <class T>
T& Instantiate(T& original, SceneObject* parent = nullptr, const std::optional<Placement>& placement = {}) {
    if constexpr (std::same_as<T, SceneObject>) {
        return static_cast<T&>(Detail::CopyTree(original, original, parent, placement));
    } else {
        return static_cast<T&>(Detail::CopyTree(original.GetObject(), original, parent, placement));
    }
}

} // namespace Engine
