#pragma once

#include "Scripts/Core/Combat/AttackerEnemyPresenter.h"

namespace Duskar::Core::Combat {

/// The volume in which an attacking enemy notices the hero: a trigger on a child of the enemy, which tells the enemy
/// what comes in and goes out.
class AttackerEnemyDetectionTrigger final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<AttackerEnemyDetectionTrigger>& fields) {
        fields.Add("enemy", &AttackerEnemyDetectionTrigger::enemy);
    }

private:
    void OnTriggerEnter(Engine::Collider& other) override { enemy->OnTriggerEnterExternal(other); }
    void OnTriggerExit(Engine::Collider& other) override { enemy->OnTriggerExitExternal(other); }

    Engine::Handle<AttackerEnemyPresenter> enemy;
};

} // namespace Duskar::Core::Combat
