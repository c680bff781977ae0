#pragma once

#include "Engine/Core/Format.h"
#include "Engine/Scene/Instantiate.h"
#include "Foundation/AssetProviding/Foundation/AsyncAssetProvider.h"
#include "Foundation/AssetProviding/Foundation/SyncAssetProvider.h"

namespace Orvane::AssetProviding::Foundation {

/// Loads a template and makes a copy of it under a parent; without a parent the copy is a free object.
/// Each fails when the load finds nothing, or the parent has been destroyed by then.
class AssetProviderExtensions {
public:
    using Parent = Engine::Handle<Engine::Transform>;

    template <class T>
    static Engine::Handle<T> InstantiateByType(SyncAssetProvider& assetProvider, Parent parent) {
        return Copy(assetProvider.LoadAssetByType<T>(), parent);
    }

    template <class T>
    static Engine::Handle<T> InstantiateById(SyncAssetProvider& assetProvider, const std::string& id, Parent parent) {
        return Copy(assetProvider.LoadAssetById<T>(id), parent);
    }

    template <class T>
    static Engine::Task<Engine::Handle<T>> InstantiateByTypeAsync(AsyncAssetProvider& assetProvider, Parent parent) {
        return CopyWhenLoaded(assetProvider.LoadAssetByTypeAsync<T>(), parent);
    }

    template <class T>
    static Engine::Task<Engine::Handle<T>> InstantiateByIdAsync(AsyncAssetProvider& assetProvider,
                                                                const std::string& id, Parent parent) {
        return CopyWhenLoaded(assetProvider.LoadAssetByIdAsync<T>(id), parent);
    }

private:
    template <class T>
    static Engine::Handle<T> Copy(Engine::Handle<T> original, Parent parent) {
        if (!original) {
            throw std::runtime_error(Engine::Format("No template of type '{}' was found.", Engine::FullTypeName<T>()));
        }
        return Engine::Instantiate(*original, parent.Id().IsSet() ? &parent->GetObject() : nullptr);
    }

    template <class T>
    static Engine::Task<Engine::Handle<T>> CopyWhenLoaded(Engine::Task<Engine::Handle<T>> load, Parent parent) {
        co_return Copy(co_await load, parent);
    }
};

} // namespace Orvane::AssetProviding::Foundation
