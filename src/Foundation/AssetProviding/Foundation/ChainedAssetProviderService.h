/*
 * Puts one chain for direct loads and one for awaited loads behind the service interface.
 * Providers enter through the two adding methods and are then reached through the chains. The
 * chains share nothing, so a provider added to one is not asked by the other.
 */
#pragma once

#include "Foundation/AssetProviding/Foundation/AssetProviderService.h"
#include "Foundation/AssetProviding/Foundation/ChainedAsyncAssetProvider.h"
#include "Foundation/AssetProviding/Foundation/ChainedSyncAssetProvider.h"

namespace Orvane::AssetProviding::Foundation {

/// A service whose two providers are chains that start out empty.
class ChainedAssetProviderService : public AssetProviderService {
public:
    // Refers to a member, so it is valid only while the service lives; providers added later are
    // reached through the same reference.
    Foundation::SyncAssetProvider& SyncAssetProvider() override { return rootSyncAssetProvider; }
    Foundation::AsyncAssetProvider& AsyncAssetProvider() override { return rootAsyncAssetProvider; }

    void AddSyncProvider(std::shared_ptr<Foundation::SyncAssetProvider> syncProvider) {
        rootSyncAssetProvider.Add(std::move(syncProvider));
    }
    void AddAsyncProvider(std::shared_ptr<Foundation::AsyncAssetProvider> asyncProvider) {
        rootAsyncAssetProvider.Add(std::move(asyncProvider));
    }

private:
    ChainedSyncAssetProvider rootSyncAssetProvider;
    ChainedAsyncAssetProvider rootAsyncAssetProvider;
};

} // namespace Orvane::AssetProviding::Foundation
