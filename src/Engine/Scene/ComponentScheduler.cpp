/*
 * Keeps one list of components per repeated callback and calls its members in order. A component
 * that becomes live for the first time waits in _pendingStarts until it is started, then joins the
 * lists, and _places holds its index in each. One that leaves is replaced by null, and the gap is
 * closed before that list's next round.
 */
#include "Engine/Scene/ComponentScheduler.h"

namespace Engine {

void ComponentScheduler::Add(Component& component) {
    if (component._wasStarted) {
        Enlist(component);
    } else {
        _pendingStarts.emplace_back(component);
    }
}

void ComponentScheduler::Remove(Component& component) {
    for (std::size_t callback = 0; callback < _lists.size(); ++callback) {
        Delist(component, callback);
    }
}

void ComponentScheduler::Exempt(Component& component, Callback callback) {
    Delist(component, callback);
    // After Delist, which resets a listed place to NotListed. Enlist passes over NeverListed, so
    // the component stays off when it is enabled again.
    component._places[callback] = Component::NeverListed;
}

void ComponentScheduler::RunPendingStarts() {
    // By index: the list grows while it is walked.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* component = _pendingStarts[i].Get();
        // Remove leaves entries here, so one may no longer be live, and one that was disabled and
        // enabled again before its start is here twice.
        if (component != nullptr && component->_isLive && !component->_wasStarted) {
            component->_wasStarted = true;
            // Before OnStart, so that Remove finds the places if OnStart disables the component.
            Enlist(*component);
            component->Call(&Component::OnStart);
        }
    }
    _pendingStarts.clear();
}

template <void (Component::*Function)()>
void ComponentScheduler::RunList(Callback callback) {
    CloseGaps(callback);
    // Those who join meanwhile wait for the next round, so nobody is called twice in one.
    const std::vector<Component*>& members = _lists[callback].members;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) {
            component->Call(Function);
        }
    }
}

void ComponentScheduler::RunPhysicsStep() {
    RunList<&Component::OnPhysicsStep>(PhysicsStep);
}

void ComponentScheduler::RunUpdates() {
    RunList<&Component::OnUpdate>(Update);
}

void ComponentScheduler::RunLateUpdates() {
    RunList<&Component::OnLateUpdate>(LateUpdate);
}

void ComponentScheduler::Enlist(Component& component) {
    for (std::size_t callback = 0; callback < _lists.size(); ++callback) {
        if (component._places[callback] == Component::NotListed) {
            component._places[callback] = static_cast<std::int32_t>(_lists[callback].members.size());
            _lists[callback].members.push_back(&component);
        }
    }
}

void ComponentScheduler::Delist(Component& component, std::size_t callback) {
    if (std::int32_t& place = component._places[callback]; place >= 0) {
        // Nulled and not erased, since RunList may be walking this list by index.
        _lists[callback].members[static_cast<std::size_t>(place)] = nullptr;
        _lists[callback].hasGaps = true;
        place = Component::NotListed;
    }
}

void ComponentScheduler::CloseGaps(Callback callback) {
    List& list = _lists[callback];
    if (!std::exchange(list.hasGaps, false)) {
        return;
    }
    std::erase(list.members, nullptr);
    std::int32_t place = 0;
    // When A, null, C has become A, C, the place of C goes from 2 to 1.
    for (Component* component : list.members) {
        component->_places[callback] = place++;
    }
}

} // namespace Engine
