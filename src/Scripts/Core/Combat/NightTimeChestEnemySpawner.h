#pragma once

#include "Scripts/Core/Combat/NightTimeNormalEnemySpawner.h"

namespace Duskar::Core::Combat {

/// A treasure chest that opens only at night: by day it shows a closed model and, when the hero touches it, a message
/// to come back at night; at night it is an enemy whose kill opens the chest-opened popup with its rewards.
class NightTimeChestEnemySpawner final : public NightTimeNormalEnemySpawner {
public:
    static void DeclareFields(Engine::Fields<NightTimeChestEnemySpawner>& fields);

    static constexpr int MessageMilliseconds = 5000;

private:
    void OnStartInternal() override;
    void OnEnemyDiedInternal() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    Engine::Task<> ShowComeBackMessage();

    Engine::Handle<Engine::SceneObject> comeBackAtNightMessage;
    Engine::Handle<Engine::SceneObject> dayEnemyModel;
};

} // namespace Duskar::Core::Combat
