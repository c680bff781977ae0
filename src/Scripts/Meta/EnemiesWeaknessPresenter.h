#pragma once

#include "Engine/Content/Sprite.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Base/SceneManagement/SceneName.h"

namespace Telvo::Meta {

/// Names each area the hero walks into: for every area that differs from the one shown last it queues, behind
/// everything else on the task executor, a sequence that opens the area's entrance banner, hands the same weakness
/// and armor icons to the mini-map, and ends once that banner is gone.
///
/// A sequence shows the area the hero entered last, read when it runs, so that walking into an area and straight back
/// never leaves the one just left on the screen or on the mini-map.
class EnemiesWeaknessPresenter : public Engine::Component {
public:
    using SceneName = ::Project::Base::SceneName;
    using Sprite = Engine::Handle<Engine::Sprite>;

    /// The icon of a Damage entry of the area's first weakness (Undefined when it has none); null without a row.
    static Sprite WeaknessIconOf(SceneName sceneName);
    /// The Armor icons of the area's armor types, in the table's order.
    static std::vector<Sprite> ArmorIconsOf(SceneName sceneName);

private:
    void OnStart() override;
    void ShowSceneEntered(SceneName sceneName);
    Engine::Task<> ShowAndWaitForTheEnd();

    SceneName _lastShownScene = SceneName::Undefined;
    SceneName _targetScene = SceneName::Undefined;
};

} // namespace Telvo::Meta
