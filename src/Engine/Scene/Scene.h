#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Owns a tree of objects, which hang under one unseen root. Nothing in it is active until the root is made so.
class Scene {
public:
    explicit Scene(std::string name) : _root(std::move(name)) { _root._isActiveSelf = false; }

    const std::string& Name() const { return _root.Name(); }
    SceneObject& Root() { return _root; }

private:
    SceneObject _root;
};

} // namespace Engine
