/*
 * Makes providers that look below one authored path prefix. A single provider class implements
 * both interfaces, so the two methods build the same thing and differ only in the interface they
 * return.
 */
#pragma once

#include "Foundation/AssetProviding/Data/AssetProviderConfig.h"
#include "Foundation/AssetProviding/Data/ContextMenuConsts.h"
#include "Foundation/AssetProviding/Foundation/ResourcesAssetProvider.h"

namespace Orvane::AssetProviding::Data {

/// Describes a provider over a folder of the packed assets.
class ResourcesAssetProviderConfig : public AssetProviderConfig {
public:
    static constexpr std::string_view MenuPath = "Orvane/AssetProviding/Providers/Resources Folder Provider";
    static_assert(MenuPath.starts_with(ContextMenuConsts::PROVIDER_CATEGORY));

    static void DeclareFields(Engine::Fields<ResourcesAssetProviderConfig>& fields) {
        fields.Add("resourcesPathPrefix", &ResourcesAssetProviderConfig::resourcesPathPrefix);
    }

    // Each call gives a separate provider with its own copy of the prefix, so a later change to
    // this description doesn't reach the providers already made.
    std::shared_ptr<Foundation::SyncAssetProvider> CreateSyncProvider() const override {
        return std::make_shared<Foundation::ResourcesAssetProvider>(resourcesPathPrefix);
    }
    std::shared_ptr<Foundation::AsyncAssetProvider> CreateAsyncProvider() const override {
        return std::make_shared<Foundation::ResourcesAssetProvider>(resourcesPathPrefix);
    }

private:
    // May be empty, and needs no closing slash for loads by id, because the provider adds a
    // missing one when it builds the path.
    std::string resourcesPathPrefix;
};

} // namespace Orvane::AssetProviding::Data
