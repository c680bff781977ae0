#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Core/Combat/WeaponDataController.h"

#include <functional>

namespace Telvo::Meta {

/// One owned weapon as a tile: its picture, its level, the mark of its damage type and, where asked for, the colour of
/// its rarity behind it. The inventory's filter and page turning go by the type and id that it remembers.
class WeaponIconPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<WeaponIconPresenter>& fields);

    /// Without `onClicked` a tap does nothing.
    void Setup(const Duskar::Core::Combat::WeaponDataController& weaponDataController, std::function<void()> onClicked,
               bool withBackground);
    /// Bound to the tile's button.
    void OnClicked();

    Duskar::Configs::DamageType DamageType() const { return _damageType; }
    int WeaponId() const { return _weaponId; }

private:
    Engine::Handle<Engine::Label> weaponLevelText;
    Engine::Handle<Engine::Image> weaponIcon;
    Engine::Handle<Engine::Image> damageTypeIcon;
    Engine::Handle<Engine::Image> rarityBackground;

    Duskar::Configs::DamageType _damageType = Duskar::Configs::DamageType::Undefined;
    int _weaponId = 0;
    std::function<void()> _onClicked;
};

} // namespace Telvo::Meta
