/*
 * Goes through the whole table on each call, so that a model left on by an earlier weapon is
 * switched off.
 */
#include "Scripts/Core/Combat/Weapons/FloatingStonesModelPresenter.h"

namespace Duskar::Core::Combat {

Engine::Handle<Engine::SceneObject> FloatingStonesModelPresenter::Setup(int targetWeaponId) {
    defaultModel->SetActive(false);
    Engine::Handle<Engine::SceneObject> chosen;
    for (const auto& [weaponId, model] : modelToWeaponId) {
        if (model) {
            model->SetActive(weaponId == targetWeaponId);
        }
        if (weaponId == targetWeaponId) {
            chosen = model;
        }
    }
    // An entry whose handle is empty counts as no match too.
    if (!chosen) {
        defaultModel->SetActive(true);
        return defaultModel;
    }
    return chosen;
}

} // namespace Duskar::Core::Combat
