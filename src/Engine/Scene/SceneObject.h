#pragma once

#include "Engine/Content/AuthoredType.h"
#include "Engine/Scene/Component.h"

#include <span>

namespace Engine {

/// Whether a search looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays the same when an object gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A named thing in a scene, with a transform, components and children, all of which it owns.
///
/// Nothing is freed before the end of the frame, so references and pointers are good within a callback; across frames
/// and waits, hold a `Handle`.
class SceneObject final : public Object {
public:
    /// An empty, active object. Without a parent it is free: it belongs to no scene and lasts until a single load.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Empty for a free object and for one that survives loads.
    const std::string& SceneName() const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// "Untagged" unless it is given another, which game code compares to tell what it has met.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// From 0 to 31, the default; queries pick layers with a mask (see `Physics::LayerMask`). Content names them.
    int Layer() const { return _layer; }
    /// Throws outside 0 to 31.
    void SetLayer(int layer);

    /// Runs the callbacks of the components that this concerns before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr; }
    /// Above the top objects of a scene stands one unseen root, and above that nothing.
    SceneObject* ParentOrSceneRoot() const { return _parent; }
    /// It becomes the last child; with null it becomes free. Throws when `parent` lies below it.
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPlacement);
    /// Good until a child is added or leaves.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    /// "Child" or "Child/Grandchild"; null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    /// Calls `visit` with this object and all below it, parents first. `visit` must not change the hierarchy.
    template <class Visit>
    void VisitTree(Visit&& visit) {
        visit(*this);
        for (const auto& child : _children) {
            child->VisitTree(visit);
        }
    }

    /// Takes it, and all below it, out of its scene, so that no load or unload destroys it.
    void SurviveSceneLoads();

    /// Destroys it, and all below it, at the end of the frame.
    void Destroy();
    /// Whether this frame is the last of the object or of one above it.
    bool IsBeingDestroyed() const;

    /// On an active object, the new component's creation callback runs at once.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), AuthoredType::Of<T>()));
    }
    Component& AddComponent(const AuthoredType& type) { return Attach(type.Create<Component>(), type); }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_final_v<T>) {
            // Cheap enough for every frame: nothing derives from it, so no cast has to be tried.
            for (const auto& component : _components) {
                if (&component->Type() == &AuthoredType::Of<T>()) {
                    return static_cast<T*>(component.get());
                }
            }
            return nullptr;
        } else {
            return dynamic_cast<T*>(GetComponent(ObjectType::Of<T>()));
        }
    }
    /// Null too when that one is not live.
    template <class T>
    T* GetLiveComponent() const {
        T* component = GetComponent<T>();
        return component != nullptr && component->IsLive() ? component : nullptr;
    }
    Component* GetComponent(const ObjectType& type) const;
    /// Throws when it has none.
    template <class T>
    T& RequireComponent() const {
        return dynamic_cast<T&>(RequireComponent(ObjectType::Of<T>()));
    }
    /// On this object or the nearest above it that has one.
    template <class T>
    T* GetComponentInParents() const {
        T* component = GetComponent<T>();
        return component != nullptr || _parent == nullptr ? component : _parent->GetComponentInParents<T>();
    }
    /// On this object and below it, parents first.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        VisitComponents(ObjectType::Of<T>(), inactive, [&](Component& component) {
            found.emplace_back(static_cast<T&>(component));
            return true;
        });
        return found;
    }
    /// The search behind the one above. It passes over what is being destroyed, and stops when `visit` returns false.
    bool VisitComponents(const ObjectType& type, Inactive inactive, const std::function<bool(Component&)>& visit) const;

private:
    friend class Scene;
    friend class World;

    explicit SceneObject(std::string name) : _transform(*this), _name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component, const AuthoredType& type);
    Component& RequireComponent(const ObjectType& type) const;
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void TellOfDestruction();
    void Free(const Component& component);

    Transform _transform;
    SceneObject* _parent = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::uint8_t _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDoomed = false;
    bool _wasDestroyed = false;
};

} // namespace Engine
