/*
 * Answers a direct load by walking the chain until a provider gives a set handle. Both loads wrap
 * their request in a lambda and leave the walk to one template.
 */
#pragma once

#include "Foundation/AssetProviding/Foundation/SyncAssetProvider.h"
#include "Foundation/AssetProviding/Utility/ChainedContainer.h"

namespace Orvane::AssetProviding::Foundation {

/// Asks its providers in the order of their adding and takes the first answer.
class ChainedSyncAssetProvider : public Utility::ChainedContainer<SyncAssetProvider>, public SyncAssetProvider {
public:
    Engine::Handle<Engine::Object> LoadByType(const Engine::ObjectType& type) override {
        // Capturing by reference is enough, as the walk is over before this method returns.
        return FirstAnswer([&](SyncAssetProvider& provider) { return provider.LoadByType(type); });
    }

    Engine::Handle<Engine::Object> LoadById(const std::string& id, const Engine::ObjectType& type) override {
        return FirstAnswer([&](SyncAssetProvider& provider) { return provider.LoadById(id, type); });
    }

private:
    template <class Ask>
    Engine::Handle<Engine::Object> FirstAnswer(Ask ask) const {
        // If the first of three providers finds nothing and the second answers, the third is not
        // asked. An exception from a provider is not caught here, so it ends the walk too.
        for (const auto& provider : ChainedObjects()) {
            if (const Engine::Handle<Engine::Object> asset = ask(*provider)) {
                return asset;
            }
        }
        // Also the result of an empty chain.
        return nullptr;
    }
};

} // namespace Orvane::AssetProviding::Foundation
