/*
 * Keeps the list of services in an optional slot that `Init` fills and `Clear` empties. The
 * operations on services reach the list through `Instance`, which tests the slot first; the order
 * of registration decides which match is found.
 */
#include "Foundation/ServiceLocating/ServiceLocator.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/LaunchStatic.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Orvane::Foundation::Core::ServiceLocating {
namespace {

std::optional<ServiceLocator>& Registry() {
    return Engine::LaunchStatic<std::optional<ServiceLocator>>();
}

} // namespace

void ServiceLocator::Init() {
    if (!IsInited()) {
        // Done only for an empty slot, since `emplace` on a filled one would destroy the registry
        // and its registrations.
        Registry().emplace();
    }
}

bool ServiceLocator::IsInited() {
    return Registry().has_value();
}

void ServiceLocator::Clear() {
    Registry().reset();
}

void ServiceLocator::Register(Service* service) {
    // A service registered twice takes two places, and one removal leaves the other.
    Instance().services.push_back(service);
}

ServiceLocator& ServiceLocator::Instance() {
    std::optional<ServiceLocator>& instance = Registry();
    if (!instance) {
        throw std::logic_error("The service locator is used before Init.");
    }
    return *instance;
}

void ServiceLocator::RemoveFirst(const Service* service) {
    std::vector<Service*>& registered = Instance().services;
    // Erasing needs an element that exists. `UnRegister` ensures this by passing what `Find` has
    // just taken from the same list. The rest keep their order, so the next match becomes the one
    // found.
    registered.erase(std::ranges::find(registered, service));
}

void ServiceLocator::ThrowMissing(std::string_view typeName) {
    throw std::runtime_error(Engine::Format("Service of type '{0}' could not be found.", typeName));
}

} // namespace Orvane::Foundation::Core::ServiceLocating
