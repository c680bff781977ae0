#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Core/Combat/PlayerWeaponSlot.h"
#include "Scripts/Core/Combat/WeaponDataController.h"

namespace Duskar::UI {

/// One slot of the HUD's weapon bar: a lock while the slot is empty; otherwise the weapon's picture, its level, which
/// follows every upgrade, and a button that opens the weapon's page.
class HudWeaponIconPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HudWeaponIconPresenter>& fields);

    Core::Combat::PlayerWeaponSlot Slot() const { return slot; }

    void SetupLock();
    /// The weapon must outlive the icon, as the loadout's weapons do.
    void SetupWithIcon(const Core::Combat::WeaponDataController& weaponDataController);
    /// Bound to the info button. Does nothing while the slot is empty.
    void OnInfoBtnClicked();

private:
    void ShowLevel(int level);

    Core::Combat::PlayerWeaponSlot slot = Core::Combat::PlayerWeaponSlot::Claw;
    Engine::Handle<Engine::SceneObject> lockIcon;
    Engine::Handle<Engine::SceneObject> infoBtn;
    Engine::Handle<Engine::Image> weaponIcon;
    Engine::Handle<Engine::Label> weaponLvl;

    const Core::Combat::WeaponDataController* _weaponDataController = nullptr;
    /// That of the weapon shown, so that a weapon which has left the slot no longer writes its level here.
    Engine::Subscription _levelSubscription;
};

} // namespace Duskar::UI
