#pragma once

#include "Foundation/AssetProviding/Foundation/AsyncAssetProvider.h"
#include "Foundation/AssetProviding/Foundation/SyncAssetProvider.h"

namespace Orvane::AssetProviding::Foundation {

/// Provides the objects of a table, which it shares with whoever made it.
/// An id that the table lacks is logged as an error and finds nothing.
class TableBasedAssetProvider : public SyncAssetProvider, public AsyncAssetProvider {
public:
    /// Ids and their objects, in the order in which a load by type looks at them.
    using Table = std::vector<std::pair<std::string, Engine::Handle<Engine::Object>>>;

    explicit TableBasedAssetProvider(std::shared_ptr<const Table> table) : objectTable(std::move(table)) {}

    Engine::Handle<Engine::Object> LoadByType(const Engine::ObjectType& type) override;
    Engine::Handle<Engine::Object> LoadById(const std::string& id, const Engine::ObjectType& type) override;
    Load LoadByTypeAsync(Engine::ObjectType type) override;
    Load LoadByIdAsync(std::string id, Engine::ObjectType type) override;

private:
    std::shared_ptr<const Table> objectTable;
};

} // namespace Orvane::AssetProviding::Foundation
