/*
 * Lets a provider be authored as an asset: a derived description turns its own settings into a
 * provider for direct loads or one for awaited loads, whichever the caller asks for.
 */
#pragma once

#include "Engine/Content/Asset.h"
#include "Foundation/AssetProviding/Foundation/AsyncAssetProvider.h"
#include "Foundation/AssetProviding/Foundation/SyncAssetProvider.h"

namespace Orvane::AssetProviding::Data {

/// An authored description of a provider.
class AssetProviderConfig : public Engine::Asset {
public:
    virtual std::shared_ptr<Foundation::SyncAssetProvider> CreateSyncProvider() const = 0;
    virtual std::shared_ptr<Foundation::AsyncAssetProvider> CreateAsyncProvider() const = 0;
};

} // namespace Orvane::AssetProviding::Data
