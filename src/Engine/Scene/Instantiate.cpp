/*
 * Copies a tree of scene objects and returns the counterpart of one part of it. The structure is
 * built first, pairing each original with its copy, and fields follow in a second pass, because a
 * reference may lead to a part of the tree that is copied later. Callbacks wait until the finished
 * copy is set active under its new parent.
 */
#include "Engine/Scene/Instantiate.h"

#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

class TreeCopier {
public:
    SceneObject& CopyStructure(const SceneObject& original, SceneObject& parent) {
        SceneObject& copy = SceneObject::Create(original.Name(), &parent);
        copy.SetActive(original.IsActiveSelf());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        const Transform& from = original.GetTransform();
        Transform& to = copy.GetTransform();
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        _counterparts.Add(original, copy);
        _counterparts.Add(from, to);

        for (const auto& component : original.Components()) {
            Component& componentCopy = copy.AddComponent(component->Type());
            componentCopy.SetEnabled(component->IsEnabled());
            _counterparts.Add(*component, componentCopy);
            _components.emplace_back(component.get(), &componentCopy);
        }
        for (const auto& child : original.Children()) {
            CopyStructure(*child, copy);
        }
        return copy;
    }

    void CopyFields() const {
        for (const auto& [original, copy] : _components) {
            original->Type().Copy(*original, *copy, _counterparts);
        }
    }

    // The original must belong to the copied tree, as nothing else has a counterpart.
    Object& CounterpartOf(const Object& original) const { return *_counterparts.Find(original.Id()); }

private:
    Counterparts _counterparts;
    std::vector<std::pair<const Component*, Component*>> _components;
};

} // namespace

Object& Detail::CopyTree(SceneObject& root, const Object& wanted, SceneObject* parent,
                         const std::optional<Placement>& placement) {
    // Put together where nothing is active, so that no callback sees a copy that is half made.
    Scene workbench("");
    TreeCopier copier;
    SceneObject& copy = copier.CopyStructure(root, workbench.Root());
    copier.CopyFields();

    // Switched off before the move, or SetParent would run the callbacks under an active parent
    // before the placement is set.
    copy.SetActive(false);
    copy.SetParent(parent);
    if (placement) {
        copy.GetTransform().SetPosition(placement->position);
        copy.GetTransform().SetRotation(placement->rotation);
    }
    // Gives the copy the root's own flag back; if the new parent is active too, the creation
    // callbacks run here.
    copy.SetActive(root.IsActiveSelf());
    return copier.CounterpartOf(wanted);
}

} // namespace Engine
