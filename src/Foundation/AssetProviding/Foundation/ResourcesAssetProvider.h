#pragma once

#include "Foundation/AssetProviding/Foundation/AsyncAssetProvider.h"
#include "Foundation/AssetProviding/Foundation/SyncAssetProvider.h"

namespace Orvane::AssetProviding::Foundation {

/// Provides what lies in one folder of the packed assets. An id is a path within that folder; a load by type finds
/// the first asset of exactly that class, and none of a derived one.
class ResourcesAssetProvider : public SyncAssetProvider, public AsyncAssetProvider {
public:
    explicit ResourcesAssetProvider(std::string prefix) : pathPrefix(std::move(prefix)) {}

    Engine::Handle<Engine::Object> LoadByType(const Engine::ObjectType& type) override;
    Engine::Handle<Engine::Object> LoadById(const std::string& id, const Engine::ObjectType& type) override;
    Load LoadByTypeAsync(Engine::ObjectType type) override;
    Load LoadByIdAsync(std::string id, Engine::ObjectType type) override;

private:
    std::string PathOf(const std::string& id) const;

    std::string pathPrefix;
};

} // namespace Orvane::AssetProviding::Foundation
