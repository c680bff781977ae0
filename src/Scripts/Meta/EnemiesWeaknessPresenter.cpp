#include "Scripts/Meta/EnemiesWeaknessPresenter.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Meta/SceneEntrancePopup.h"
#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/UI/MiniMapPresenter.h"

namespace Telvo::Meta {

using Duskar::Configs::DamageType;
using Duskar::Core::Combat::StatModifierData;
using Duskar::Core::Combat::StatType;
using Duskar::Core::Combat::StatValueEffectType;

namespace {

const Models::ConfigurationsMaster& Configs() {
    return ServiceLocator::Find<Models::ConfigurationsMaster>();
}

Engine::Task<> Nothing() {
    co_return;
}

} // namespace

EnemiesWeaknessPresenter::Sprite EnemiesWeaknessPresenter::WeaknessIconOf(SceneName sceneName) {
    const std::vector<DamageType> weaknesses = Configs().biomesConfigs->GetEnemiesWeaknesses(sceneName);
    const DamageType first = weaknesses.empty() ? DamageType::Undefined : weaknesses.front();
    return Configs().statsIconsContainer->GetIcon(
        StatModifierData{.statType = StatType::Damage, .valueType = StatValueEffectType::Flat, .damageType = first});
}

std::vector<EnemiesWeaknessPresenter::Sprite> EnemiesWeaknessPresenter::ArmorIconsOf(SceneName sceneName) {
    std::vector<Sprite> icons;
    for (const DamageType armor : Configs().biomesConfigs->GetEnemiesArmors(sceneName)) {
        icons.push_back(Configs().statsIconsContainer->GetIcon(StatModifierData{
            .statType = StatType::Armor, .valueType = StatValueEffectType::Flat, .damageType = armor}));
    }
    return icons;
}

void EnemiesWeaknessPresenter::OnStart() {
    ServiceLocator::Find<Duskar::Core::World::SceneStreamingManagerService>().SceneLoaded.Subscribe(
        *this, [this](SceneName sceneName) { ShowSceneEntered(sceneName); });
}

void EnemiesWeaknessPresenter::ShowSceneEntered(SceneName sceneName) {
    Engine::Log::Info("[SceneShit]: EnemiesWeaknessPresenter. loaded scene: {0} | _lastShownScene: {1}",
                      Engine::NameOf(sceneName), Engine::NameOf(_lastShownScene));
    // The target follows the hero even back into the area shown last, for a sequence that is still queued.
    _targetScene = sceneName;
    if (sceneName == _lastShownScene) {
        return;
    }
    // A presenter that is gone by the time its turn comes shows nothing, and holds nothing up.
    ServiceLocator::Find<TaskExecutorService>().Register(
        [presenter = Engine::Handle(*this)] { return presenter ? presenter->ShowAndWaitForTheEnd() : Nothing(); },
        std::numeric_limits<int>::max());
}

Engine::Task<> EnemiesWeaknessPresenter::ShowAndWaitForTheEnd() {
    _lastShownScene = _targetScene;
    auto& popup = ServiceLocator::Find<Base::PopupManager>().OpenPopUp<SceneEntrancePopup>();
    popup.Setup(_targetScene);
    const Engine::Handle<SceneEntrancePopup> shown(popup);

    if (const auto miniMap = Engine::FindComponent<Duskar::UI::MiniMapPresenter>()) {
        miniMap->SetWeaknessIcon(WeaknessIconOf(_targetScene));
        miniMap->SetArmorIcons(ArmorIconsOf(_targetScene));
    }
    // Our own banner, not any open one: a banner that closed under another popup stays on the window stack until the
    // next opening, though it is gone.
    while (shown && !shown->IsBeingDestroyed()) {
        co_await Engine::NextFrame();
    }
}

} // namespace Telvo::Meta
