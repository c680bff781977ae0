/*
 * Turns the authored entries into the table that providers search. `OnAfterLoad` must run before a
 * load can find anything, as the table starts out empty; the providers receive a pointer to this
 * same table.
 */
#include "Foundation/AssetProviding/Data/TableBasedAssetProviderConfig.h"

#include "Engine/Core/Format.h"

#include <algorithm>

namespace Orvane::AssetProviding::Data {

void TableBasedAssetProviderConfig::Entry::DeclareFields(Engine::Fields<Entry>& fields) {
    fields.Add("id", &Entry::id).Add("asset", &Entry::asset);
}

void TableBasedAssetProviderConfig::DeclareFields(Engine::Fields<TableBasedAssetProviderConfig>& fields) {
    fields.Add("assets", &TableBasedAssetProviderConfig::assets);
}

void TableBasedAssetProviderConfig::OnAfterLoad() {
    // Emptied in place, not replaced, so providers made earlier see the new rows. Without this a
    // second run would report its own ids as repeated.
    assetsTable->clear();
    for (const Entry& entry : assets) {
        if (!entry.Asset()) {
            continue;
        }
        // Entries without an asset were skipped above and don't count here: "a" with no asset
        // followed by "a" with one gives a single row and no error.
        if (std::ranges::find(*assetsTable, entry.ID(), &Table::value_type::first) != assetsTable->end()) {
            throw std::runtime_error(Engine::Format("the id '{}' is given to two assets", entry.ID()));
        }
        assetsTable->emplace_back(entry.ID(), entry.Asset());
    }
}

std::shared_ptr<Foundation::SyncAssetProvider> TableBasedAssetProviderConfig::CreateSyncProvider() const {
    return std::make_shared<Foundation::TableBasedAssetProvider>(assetsTable);
}

std::shared_ptr<Foundation::AsyncAssetProvider> TableBasedAssetProviderConfig::CreateAsyncProvider() const {
    return std::make_shared<Foundation::TableBasedAssetProvider>(assetsTable);
}

} // namespace Orvane::AssetProviding::Data
