#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Calls the live components, each list in the order in which they started or came back.
/// A component is on a list only as long as it has a use for that callback.
class ComponentScheduler {
public:
    enum Callback : std::uint8_t { PhysicsStep, Update, LateUpdate };

    /// For a component that has become live; it joins the lists once it has started.
    void Add(Component& component);
    void Remove(Component& component);
    /// Takes the component off one list for good.
    void Exempt(Component& component, Callback callback);

    /// Includes the components that become live meanwhile.
    void RunPendingStarts();
    void RunPhysicsStep();
    void RunUpdates();
    void RunLateUpdates();

private:
    struct List {
        /// Null where one has left.
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    void Enlist(Component& component);
    void Delist(Component& component, std::size_t callback);
    void CloseGaps(Callback callback);
    template <void (Component::*Function)()>
    void RunList(Callback callback);

    std::array<List, Component::RepeatedCallbackCount> _lists;
    std::vector<Handle<Component>> _pendingStarts;
};

} // namespace Engine
