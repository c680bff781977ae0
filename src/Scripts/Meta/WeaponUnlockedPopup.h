#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Core/Combat/WeaponDataController.h"

namespace Telvo::Meta {

/// Announces a weapon that was just collected or upgraded, and closes itself five seconds later.
class WeaponUnlockedPopup : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static void DeclareFields(Engine::Fields<WeaponUnlockedPopup>& fields);

    void Setup(const Duskar::Core::Combat::WeaponDataController& dataController, const std::string& titleTxt);

    /// The weapon shown; null before `Setup`.
    const Duskar::Core::Combat::WeaponDataController* WeaponDataController = nullptr;

private:
    Engine::Task<> CloseLater();
    void InternalOnDestroy() override { StopRoutines(); }

    Engine::Handle<Engine::Image> weaponIcon;
    Engine::Handle<Engine::Label> weaponLvl;
    Engine::Handle<Engine::Label> damageType;
    Engine::Handle<Engine::Label> title;
};

} // namespace Telvo::Meta
