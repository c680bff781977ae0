#pragma once

#include "Foundation/AssetProviding/Data/AssetProviderConfig.h"
#include "Foundation/AssetProviding/Data/ContextMenuConsts.h"
#include "Foundation/AssetProviding/Foundation/TableBasedAssetProvider.h"

namespace Orvane::AssetProviding::Data {

/// Describes a provider over an authored list of ids and assets. All providers made from it share its table.
class TableBasedAssetProviderConfig : public AssetProviderConfig {
public:
    class Entry {
    public:
        static void DeclareFields(Engine::Fields<Entry>& fields);

        const std::string& ID() const { return id; }
        Engine::Handle<Engine::Object> Asset() const { return asset; }

    private:
        std::string id;
        Engine::Handle<Engine::Object> asset;
    };

    static constexpr std::string_view MenuPath = "Orvane/AssetProviding/Providers/Table-based Provider";
    static_assert(MenuPath.starts_with(ContextMenuConsts::PROVIDER_CATEGORY));

    static void DeclareFields(Engine::Fields<TableBasedAssetProviderConfig>& fields);
    /// Builds the table from the entries that have an asset. Throws for a repeated id.
    void OnAfterLoad();

    std::shared_ptr<Foundation::SyncAssetProvider> CreateSyncProvider() const override;
    std::shared_ptr<Foundation::AsyncAssetProvider> CreateAsyncProvider() const override;

private:
    using Table = Foundation::TableBasedAssetProvider::Table;

    std::vector<Entry> assets;
    std::shared_ptr<Table> assetsTable = std::make_shared<Table>();
};

} // namespace Orvane::AssetProviding::Data
