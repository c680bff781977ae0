/*
 * Keeps the coin count in a persistent record and mirrors it in an observable. Adding and spending
 * both end in ChangeCoins, which updates the entry, then the observable, then the store.
 * Subscribers are therefore told before the record is saved.
 */
#include "Scripts/Base/Services/InventoryService.h"

#include "Engine/Math/Numbers.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/GeneralSettings.h"

#include <algorithm>

namespace Telvo::Project::Base {

using Modules::PersistentData::IPersistentDataService;

void InventoryService::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("resources", &PersistentData::resources);
}

InventoryService::InventoryService() {
    if (auto stored = ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(_pKey)) {
        _persistentData = std::move(*stored);
    } else {
        // The configured starting coins are used only when no record loads; a stored purse without
        // a coin entry counts as 0 instead.
        const int initialCoins = ServiceLocator::Find<Models::ConfigurationsMaster>().generalSettings->initialCoins;
        _persistentData.resources = {{.type = ResourceType::Coin, .count = initialCoins}};
    }
    _coins.Set(GetCoins());
}

int InventoryService::GetCoins() const {
    const auto& resources = _persistentData.resources;
    const auto coin = std::ranges::find(resources, ResourceType::Coin, &ThingCounter<ResourceType>::type);
    return coin != resources.end() ? coin->count : 0;
}

void InventoryService::AddCoins(int amount) {
    ChangeCoins(amount);
}

void InventoryService::SpendCoins(int amount) {
    // Widened before the negation, because the smallest int has no positive counterpart in an int.
    ChangeCoins(-std::int64_t{amount});
}

void InventoryService::ChangeCoins(std::int64_t amount) {
    auto& resources = _persistentData.resources;
    auto coin = std::ranges::find(resources, ResourceType::Coin, &ThingCounter<ResourceType>::type);
    if (coin == resources.end()) {
        coin = resources.insert(resources.end(), {.type = ResourceType::Coin, .count = 0});
    }
    // The sum is made in 64 bits and then held to the range of an int: 2147483647 plus 10 stays at
    // 2147483647 rather than wrapping to a negative count.
    coin->count = Engine::SaturateToInt(coin->count + amount);
    _coins.Set(coin->count);
    ServiceLocator::Find<IPersistentDataService>().Save(_pKey, _persistentData);
}

} // namespace Telvo::Project::Base
