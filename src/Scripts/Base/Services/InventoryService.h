#pragma once

#include "Engine/Core/Observable.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Base/Services/ThingCounter.h"

namespace Telvo::Project::Base {

/// The hero's purse, of which the game uses one kind: coins. The HUD's coin counter follows `Coins`.
///
/// Made once at start-up; the starting purse is stored only at the first change. The count may go below 0: spending
/// tests no balance.
class InventoryService : public Service {
public:
    InventoryService();

    const Engine::Observable<int>& Coins() const { return _coins; }
    /// The count of the first coin entry; 0 without one.
    int GetCoins() const;
    /// A purse without a coin entry gets one.
    void AddCoins(int amount);
    void SpendCoins(int amount);

private:
    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        std::vector<ThingCounter<ResourceType>> resources;
    };

    void ChangeCoins(std::int64_t amount);

    Engine::Observable<int> _coins{0};
    std::string _pKey = "InventoryService";
    PersistentData _persistentData;
};

} // namespace Telvo::Project::Base
