/*
 * Holds the tree of scene objects, in which each parent owns its children and each object its
 * components. Changes to the tree or to an active flag end in RefreshActivity, which updates the
 * flags downwards and then lets the affected components catch up. Destroy only marks the object
 * and queues it with the world; TellOfDestruction later switches the whole branch off and runs the
 * last callbacks while its objects still exist.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Format.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

World& CurrentWorld() {
    return Runtime::Current().GetWorld();
}

// The length of each matrix column, so a mirrored axis loses its sign: a scale of -2 gives 2.
Vec3 WorldScale(const Transform& transform) {
    const Mat4& matrix = transform.LocalToWorld();
    return {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])};
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    (parent != nullptr ? *parent : CurrentWorld().FreeObjects()).Adopt(std::move(owned));
    // Adopt leaves the activity alone, and it depends on the parent, so it is worked out only now.
    object.RefreshActivity();
    return object;
}

const std::string& SceneObject::SceneName() const {
    return _parent != nullptr ? _parent->SceneName() : _name;
}

void SceneObject::SetActive(bool active) {
    _isActiveSelf = active;
    RefreshActivity();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        throw std::out_of_range(Format("'{}' can't be on layer {}: there are {}", _name, layer, Layers::Count));
    }
    _layer = static_cast<std::uint8_t>(layer);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& newParent = parent != nullptr ? *parent : CurrentWorld().FreeObjects();
    // Starts at the new parent itself, so an object can't become its own parent either. The throw
    // comes before anything has changed.
    for (const SceneObject* above = &newParent; above != nullptr; above = above->_parent) {
        if (above == this) {
            throw std::logic_error(Format("'{}' can't be put under itself", _name));
        }
    }

    // Read before the move, since the world placement depends on the parent.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    const Vec3 scale = WorldScale(_transform);
    newParent.Adopt(LeaveParent());
    if (keep == Keep::WorldPlacement) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        // A parent flattened on one axis would mean a division by zero, so the local scale then
        // stays as it is. Otherwise the sign comes from the old local scale: -6 under an unscaled
        // parent becomes -3 under one of scale 2.
        if (const Vec3 above = WorldScale(newParent._transform); above.x * above.y * above.z > 0) {
            _transform.SetLocalScale(glm::sign(_transform.LocalScale()) * scale / above);
        }
    }
    RefreshActivity();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    // For "Arm/Hand" this looks for a child "Arm" and passes "Hand" on to it. Of several children
    // with the same name, only the first is followed.
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void SceneObject::SurviveSceneLoads() {
    SetParent(&CurrentWorld().Survivors(), Keep::WorldPlacement);
}

void SceneObject::Destroy() {
    if (!std::exchange(_isDoomed, true)) {
        CurrentWorld().DestroyLater(*this);
    }
}

bool SceneObject::IsBeingDestroyed() const {
    return _isDoomed || (_parent != nullptr && _parent->IsBeingDestroyed());
}

Component* SceneObject::GetComponent(const ObjectType& type) const {
    const auto found =
        std::ranges::find_if(_components, [&](const auto& component) { return type.Includes(*component); });
    return found != _components.end() ? found->get() : nullptr;
}

// Returns false as soon as a visit does, which ends the whole walk. A skipped branch returns true,
// so its siblings are still visited.
bool SceneObject::VisitComponents(const ObjectType& type, Inactive inactive,
                                  const std::function<bool(Component&)>& visit) const {
    if (_isDoomed || (inactive == Inactive::Skip && !_isActiveInHierarchy)) {
        return true;
    }
    for (const auto& component : _components) {
        if (!component->_isDoomed && type.Includes(*component) && !visit(*component)) {
            return false;
        }
    }
    return std::ranges::all_of(_children,
                               [&](const auto& child) { return child->VisitComponents(type, inactive, visit); });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const AuthoredType& type) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached._transform = &_transform;
    attached._type = &type;
    // Last, because it reads _object and may run OnCreate and OnEnable before the caller gets the
    // component.
    attached.CatchUp();
    return attached;
}

Component& SceneObject::RequireComponent(const ObjectType& type) const {
    Component* component = GetComponent(type);
    if (component == nullptr) {
        throw std::runtime_error(Format("'{}' has no {}", _name, type.Name()));
    }
    return *component;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    // An object directly under a root gets no parent transform, so its local placement is its
    // world placement.
    child->_transform._parent = _parent != nullptr ? &_transform : nullptr;
    child->_transform.MarkMoved();
    _children.push_back(std::move(child));
}

// The object must have a parent. The caller becomes its owner, and _parent keeps its old value
// until Adopt sets it.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::RefreshActivity() {
    // The flags first and the callbacks after, since a callback may change any part of the tree.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->CatchUp();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _isActiveSelf && !_wasDestroyed && (_parent == nullptr || _parent->_isActiveInHierarchy);
    // Descendants depend on this flag and their own, so when it stays the same the branch below
    // needs no visit.
    if (std::exchange(_isActiveInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

void SceneObject::TellOfDestruction() {
    _isDoomed = true;
    // Keeps SpreadActivity from ever switching the object on again, whatever a callback sets.
    _wasDestroyed = true;
    // Collected first, so that every object of the branch is inactive before the first callback
    // runs and callbacks may change the tree.
    std::vector<Component*> components;
    VisitTree([&](SceneObject& object) {
        object._isActiveInHierarchy = false;
        for (const auto& component : object._components) {
            components.push_back(component.get());
        }
    });
    for (Component* component : components) {
        component->TellOfDestruction();
    }
}

void SceneObject::Free(const Component& component) {
    std::erase_if(_components, [&](const auto& candidate) { return candidate.get() == &component; });
}

} // namespace Engine
