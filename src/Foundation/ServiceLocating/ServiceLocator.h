#pragma once

#include "Engine/Core/TypeName.h"
#include "Foundation/ServiceLocating/Service.h"

#include <vector>

namespace Orvane::Foundation::Core::ServiceLocating {

/// The registry through which every part of the game reaches its services, by class or by interface.
/// It does not own them: whoever registers a service keeps it alive. Every operation but `Init`, `IsInited` and
/// `Clear` throws when there is no registry.
class ServiceLocator {
public:
    /// Makes the registry, unless it exists.
    static void Init();
    static bool IsInited();
    /// Drops the registry with all its registrations.
    static void Clear();

    /// Appends without any test.
    static void Register(Service* service);

    /// The first service registered that is a `T`. Throws when there is none.
    template <class T>
    static T& Find() {
        T* service = TryFind<T>();
        if (service == nullptr) {
            ThrowMissing(Engine::FullTypeName<T>());
        }
        return *service;
    }

    template <class T>
    static bool Has() {
        return TryFind<T>() != nullptr;
    }

    /// Removes the first registration of what `Find<T>` gives.
    template <class T>
    static void UnRegister() {
        RemoveFirst(dynamic_cast<Service*>(&Find<T>()));
    }

    /// The newcomer goes to the end of the list.
    template <class T>
    static void Replace(T* service) {
        UnRegister<T>();
        Register(service);
    }

private:
    template <class T>
    static T* TryFind() {
        for (Service* service : Instance().services) {
            if (T* match = dynamic_cast<T*>(service)) {
                return match;
            }
        }
        return nullptr;
    }

    static ServiceLocator& Instance();
    static void RemoveFirst(const Service* service);
    [[noreturn]] static void ThrowMissing(std::string_view typeName);

    std::vector<Service*> services;
};

} // namespace Orvane::Foundation::Core::ServiceLocating
