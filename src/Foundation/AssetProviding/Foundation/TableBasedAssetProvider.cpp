/*
 * Searches a shared table row by row, by type or by id. Both searches pass the object found
 * through the same cast, so a scene object is answered with its component. The awaited loads run
 * the direct ones and await nothing.
 */
#include "Foundation/AssetProviding/Foundation/TableBasedAssetProvider.h"

#include "Engine/Core/Log.h"
#include "Foundation/AssetProviding/Utility/AssetUtilities.h"

namespace Orvane::AssetProviding::Foundation {

using Utility::AssetUtilities;

Engine::Handle<Engine::Object> TableBasedAssetProvider::LoadByType(const Engine::ObjectType& type) {
    // The table is read afresh on each call, so rows that its owner has changed since are seen.
    // The first row that casts wins.
    for (const auto& [id, object] : *objectTable) {
        if (const auto asset = AssetUtilities::CastToAsset(object, type)) {
            return asset;
        }
    }
    return nullptr;
}

Engine::Handle<Engine::Object> TableBasedAssetProvider::LoadById(const std::string& id,
                                                                 const Engine::ObjectType& type) {
    for (const auto& [candidate, object] : *objectTable) {
        if (candidate == id) {
            // The first row with the id decides. If its object is of another type, the result is
            // empty and, unlike for an unknown id, nothing is logged here.
            return AssetUtilities::CastToAsset(object, type);
        }
    }
    Engine::Log::Error("[TableBasedAssetProvider]: the table has no asset with the id '{}'", id);
    return nullptr;
}

AsyncAssetProvider::Load TableBasedAssetProvider::LoadByTypeAsync(Engine::ObjectType type) {
    co_return LoadByType(type);
}

AsyncAssetProvider::Load TableBasedAssetProvider::LoadByIdAsync(std::string id, Engine::ObjectType type) {
    co_return LoadById(id, type);
}

} // namespace Orvane::AssetProviding::Foundation
