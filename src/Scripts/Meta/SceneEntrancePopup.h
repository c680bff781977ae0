#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Base/SceneManagement/SceneName.h"

namespace Telvo::Meta {

/// The banner that names the area the hero has walked into, with the damage type that its enemies are weak to and
/// those that they resist. It fades in, holds for two seconds, fades out and closes itself as if the back button had
/// been pressed, so its template must keep closing on the back button. It leaves the pointer alone outside its panel.
class SceneEntrancePopup : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    using SceneName = ::Project::Base::SceneName;

    static constexpr float FadeSeconds = 0.5f;
    static constexpr int HoldMilliseconds = 2000;

    static void DeclareFields(Engine::Fields<SceneEntrancePopup>& fields);

    /// Starts showing the area; an area with no name in the biome table gets none.
    void Setup(SceneName sceneName);

private:
    Engine::Task<> SetupAsync(SceneName sceneName);
    void InternalOnDestroy() override { StopRoutines(); }

    Engine::Handle<Engine::CanvasGroup> cg;
    Engine::Handle<Engine::Label> biomeName;
    Engine::Handle<Engine::Image> enemyWeaknessIcon;
    std::vector<Engine::Handle<Engine::Image>> enemyArmorsIcons;
    Engine::Handle<Engine::SceneObject> armorsTitle;
};

} // namespace Telvo::Meta
