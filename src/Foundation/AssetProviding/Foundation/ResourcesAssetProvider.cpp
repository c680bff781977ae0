/*
 * Finds packed assets below a path prefix, by exact class or by path. The awaited load by type
 * wraps the direct one, while the awaited load by id starts a request and waits for its flag.
 */
#include "Foundation/AssetProviding/Foundation/ResourcesAssetProvider.h"

#include "Engine/Content/PackedAssets.h"
#include "Foundation/AssetProviding/Utility/TaskUtilities.h"

namespace Orvane::AssetProviding::Foundation {

Engine::Handle<Engine::Object> ResourcesAssetProvider::LoadByType(const Engine::ObjectType& type) {
    for (const auto& asset : Engine::PackedAssets::LoadAll(pathPrefix, type)) {
        if (type.IsExactly(*asset)) {
            return asset;
        }
    }
    return nullptr;
}

Engine::Handle<Engine::Object> ResourcesAssetProvider::LoadById(const std::string& id, const Engine::ObjectType& type) {
    return Engine::PackedAssets::Load(PathOf(id), type);
}

// Nothing is awaited here, so the whole scan runs in one go and can hold up the thread that runs
// it.
AsyncAssetProvider::Load ResourcesAssetProvider::LoadByTypeAsync(Engine::ObjectType type) {
    co_return LoadByType(type);
}

AsyncAssetProvider::Load ResourcesAssetProvider::LoadByIdAsync(std::string id, Engine::ObjectType type) {
    // The path is built before the first await; from then on the routine uses nothing of the
    // provider.
    const auto request = Engine::PackedAssets::LoadAsync(PathOf(id), type);
    // The test runs on a worker thread, so it reads just the flag. The asset is read after the
    // flag has been seen set.
    co_await Utility::TaskUtilities::WaitUntil([request] { return request->isDone.load(); });
    co_return request->asset;
}

std::string ResourcesAssetProvider::PathOf(const std::string& id) const {
    // Prefixes "Icons" and "Icons/" both turn the id "Coin" into "Icons/Coin"; an empty prefix
    // gives "Coin", with no leading slash.
    return pathPrefix.empty() || pathPrefix.ends_with('/') ? pathPrefix + id : pathPrefix + "/" + id;
}

} // namespace Orvane::AssetProviding::Foundation
