/*
 * Gives users of assets a single object from which to take a provider for direct loads and one for
 * awaited loads, without passing ownership.
 */
#pragma once

#include "Foundation/AssetProviding/Foundation/AsyncAssetProvider.h"
#include "Foundation/AssetProviding/Foundation/SyncAssetProvider.h"

namespace Orvane::AssetProviding::Foundation {

/// One provider of each kind.
class AssetProviderService {
public:
    virtual ~AssetProviderService() = default;

    // The return type is qualified because the method has the same name and hides the type inside
    // the class.
    virtual Foundation::SyncAssetProvider& SyncAssetProvider() = 0;
    virtual Foundation::AsyncAssetProvider& AsyncAssetProvider() = 0;
};

} // namespace Orvane::AssetProviding::Foundation
