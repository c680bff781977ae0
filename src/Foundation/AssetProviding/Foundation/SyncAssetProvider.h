#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/ObjectType.h"

#include <string>

namespace Orvane::AssetProviding::Foundation {

/// Loads assets and templates at once. `T` is a class of asset or of component; finding nothing gives an empty handle.
class SyncAssetProvider {
public:
    virtual ~SyncAssetProvider() = default;

    template <class T>
    Engine::Handle<T> LoadAssetByType() {
        return LoadByType(Engine::ObjectType::Of<T>()).template As<T>();
    }

    template <class T>
    Engine::Handle<T> LoadAssetById(const std::string& id) {
        return LoadById(id, Engine::ObjectType::Of<T>()).template As<T>();
    }

    // The same with the type as a value, which is what a provider implements.
    virtual Engine::Handle<Engine::Object> LoadByType(const Engine::ObjectType& type) = 0;
    virtual Engine::Handle<Engine::Object> LoadById(const std::string& id, const Engine::ObjectType& type) = 0;
};

} // namespace Orvane::AssetProviding::Foundation
