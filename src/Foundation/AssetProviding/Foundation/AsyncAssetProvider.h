#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/ObjectType.h"
#include "Engine/Routines/Task.h"

#include <string>

namespace Orvane::AssetProviding::Foundation {

/// The awaitable counterpart of `SyncAssetProvider`. A load that is under way does not need its provider any more.
class AsyncAssetProvider {
public:
    using Load = Engine::Task<Engine::Handle<Engine::Object>>;

    virtual ~AsyncAssetProvider() = default;

    template <class T>
    Engine::Task<Engine::Handle<T>> LoadAssetByTypeAsync() {
        return Cast<T>(LoadByTypeAsync(Engine::ObjectType::Of<T>()));
    }

    template <class T>
    Engine::Task<Engine::Handle<T>> LoadAssetByIdAsync(const std::string& id) {
        return Cast<T>(LoadByIdAsync(id, Engine::ObjectType::Of<T>()));
    }

    // The same with the type as a value, which is what a provider implements.
    virtual Load LoadByTypeAsync(Engine::ObjectType type) = 0;
    virtual Load LoadByIdAsync(std::string id, Engine::ObjectType type) = 0;

private:
    template <class T>
    static Engine::Task<Engine::Handle<T>> Cast(Load load) {
        co_return (co_await load).template As<T>();
    }
};

} // namespace Orvane::AssetProviding::Foundation
