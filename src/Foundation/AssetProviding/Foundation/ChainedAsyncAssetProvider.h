/*
 * Answers an awaited load by awaiting one provider after another until a handle is set. Both loads
 * pass the list and a question to a shared coroutine, which uses nothing of the chain object.
 */
#pragma once

#include "Foundation/AssetProviding/Foundation/AsyncAssetProvider.h"
#include "Foundation/AssetProviding/Utility/ChainedContainer.h"

namespace Orvane::AssetProviding::Foundation {

/// Asks its providers in the order of their adding, one at a time, and takes the first answer.
class ChainedAsyncAssetProvider : public Utility::ChainedContainer<AsyncAssetProvider>, public AsyncAssetProvider {
public:
    Load LoadByTypeAsync(Engine::ObjectType type) override {
        return FirstAnswer(ChainedObjects(),
                           [=](AsyncAssetProvider& provider) { return provider.LoadByTypeAsync(type); });
    }

    // The lambda copies `id` and `type`, because it may be called again after this method has
    // returned.
    Load LoadByIdAsync(std::string id, Engine::ObjectType type) override {
        return FirstAnswer(ChainedObjects(),
                           [=](AsyncAssetProvider& provider) { return provider.LoadByIdAsync(id, type); });
    }

private:
    // Static, with its parameters taken by value, so the coroutine keeps its own list and shares
    // ownership of the providers. The chain can change or go away during an await; a provider
    // added meanwhile is not asked by this load.
    static Load FirstAnswer(List providers, std::function<Load(AsyncAssetProvider&)> ask) {
        for (const auto& provider : providers) {
            if (const Engine::Handle<Engine::Object> asset = co_await ask(*provider)) {
                co_return asset;
            }
        }
        co_return nullptr;
    }
};

} // namespace Orvane::AssetProviding::Foundation
