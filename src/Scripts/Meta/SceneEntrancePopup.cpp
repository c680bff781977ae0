/*
 * Fills the area banner from the biome table and the icons of the weakness presenter, then takes
 * it through its fades in one coroutine. Setup sets all of this going, and the content is complete
 * before the first fade is started.
 */
#include "Scripts/Meta/SceneEntrancePopup.h"

#include "Engine/UI/UiTween.h"
#include "Scripts/Meta/EnemiesWeaknessPresenter.h"
#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/ConfigurationsMaster.h"

namespace Telvo::Meta {

void SceneEntrancePopup::DeclareFields(Engine::Fields<SceneEntrancePopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("cg", &SceneEntrancePopup::cg)
        .Add("biomeName", &SceneEntrancePopup::biomeName)
        .Add("enemyWeaknessIcon", &SceneEntrancePopup::enemyWeaknessIcon)
        .Add("enemyArmorsIcons", &SceneEntrancePopup::enemyArmorsIcons)
        .Add("armorsTitle", &SceneEntrancePopup::armorsTitle);
}

void SceneEntrancePopup::Setup(SceneName sceneName) {
    // Made clear before the routine starts, so the fade in runs from 0 whatever the template was
    // authored with.
    cg->alpha = 0;
    Run(SetupAsync(sceneName));
}

Engine::Task<> SceneEntrancePopup::SetupAsync(SceneName sceneName) {
    const auto& biomes = *ServiceLocator::Find<Models::ConfigurationsMaster>().biomesConfigs;
    const auto name = biomes.biomeNames.find(sceneName);
    biomeName->text = name != biomes.biomeNames.end() ? name->second : std::string();

    const auto weakness = EnemiesWeaknessPresenter::WeaknessIconOf(sceneName);
    enemyWeaknessIcon->sprite = weakness;
    enemyWeaknessIcon->GetObject().SetActive(static_cast<bool>(weakness));

    const auto armors = EnemiesWeaknessPresenter::ArmorIconsOf(sceneName);
    // All places are hidden first, because the loop below turns on only those that get an icon.
    // With 2 icons and 3 places the third stays hidden; with 4 icons and 3 places the fourth icon
    // is left out.
    for (const auto& place : enemyArmorsIcons) {
        place->GetObject().SetActive(false);
    }
    for (std::size_t i = 0; i < std::min(armors.size(), enemyArmorsIcons.size()); ++i) {
        enemyArmorsIcons[i]->GetObject().SetActive(true);
        enemyArmorsIcons[i]->sprite = armors[i];
    }
    armorsTitle->SetActive(!armors.empty());

    co_await Engine::UiTween::Fade(cg, 1, FadeSeconds);
    co_await Engine::Milliseconds(HoldMilliseconds);
    co_await Engine::UiTween::Fade(cg, 0, FadeSeconds);
    OnBackButtonPressed();
}

} // namespace Telvo::Meta
