/*
 * Keeps one event per id in a single map that lasts for the launch; registering and firing both
 * reach it through EventListeners.
 */
#include "Scripts/Base/GeneralEventBus.h"

#include "Engine/Core/LaunchStatic.h"

#include <map>

namespace Telvo::Project::Base {

void GeneralEventBus::RegisterListener(EventId id, Listener listener) {
    EventListeners(id).Subscribe(std::move(listener));
}

void GeneralEventBus::RegisterListener(EventId id, const Engine::Object& owner, Listener listener) {
    EventListeners(id).Subscribe(owner, std::move(listener));
}

void GeneralEventBus::Fire(EventId id, const std::any& data) {
    EventListeners(id).Raise(data);
}

// An id seen for the first time gets an empty event, so firing without listeners is harmless. Map
// references stay valid when a listener adds another id during a firing.
Engine::Event<const std::any&>& GeneralEventBus::EventListeners(EventId id) {
    return Engine::LaunchStatic<std::map<EventId, Engine::Event<const std::any&>>>()[id];
}

} // namespace Telvo::Project::Base
