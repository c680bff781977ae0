/*
 * Turns two authored lists of provider descriptions into one working service. Each description is
 * asked for a provider of the kind its list stands for, and the result joins the matching chain,
 * so the order of a list becomes the order in which its chain asks.
 */
#pragma once

#include "Foundation/AssetProviding/Data/AssetProviderConfig.h"
#include "Foundation/AssetProviding/Data/ContextMenuConsts.h"
#include "Foundation/AssetProviding/Foundation/ChainedAssetProviderService.h"

namespace Orvane::AssetProviding::Data {

/// Describes a whole provider service as two lists of descriptions.
class BasicAssetProviderServiceConfig : public Engine::Asset {
public:
    static constexpr std::string_view MenuPath = "Orvane/AssetProviding/Asset Provider Service Config";
    static_assert(MenuPath.starts_with(ContextMenuConsts::ROOT_CATEGORY));

    static void DeclareFields(Engine::Fields<BasicAssetProviderServiceConfig>& fields) {
        fields.Add("syncProviders", &BasicAssetProviderServiceConfig::syncProviders)
            .Add("asyncProviders", &BasicAssetProviderServiceConfig::asyncProviders);
    }

    // Each call builds a new service, which the caller owns. The lists are independent: a
    // description named only in `syncProviders` adds nothing to the awaited loads. Every entry
    // must refer to a description, since each is used without a test.
    std::unique_ptr<Foundation::ChainedAssetProviderService> CreateAssetProviderService() const {
        auto service = std::make_unique<Foundation::ChainedAssetProviderService>();
        for (const auto& config : syncProviders) {
            service->AddSyncProvider(config->CreateSyncProvider());
        }
        for (const auto& config : asyncProviders) {
            service->AddAsyncProvider(config->CreateAsyncProvider());
        }
        return service;
    }

private:
    std::vector<Engine::Handle<AssetProviderConfig>> syncProviders;
    std::vector<Engine::Handle<AssetProviderConfig>> asyncProviders;
};

} // namespace Orvane::AssetProviding::Data
