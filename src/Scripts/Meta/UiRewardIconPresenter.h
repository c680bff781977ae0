#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Core/Combat/StatModifierData.h"

namespace Telvo::Meta {

/// One reward in a list of rewards: its picture and its level or amount.
class UiRewardIconPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<UiRewardIconPresenter>& fields);

    /// A weapon that the table lacks keeps the authored picture.
    void Setup(int weaponId, int weaponLevel);
    void Setup(const Duskar::Core::Combat::StatModifierData& statModifierData);

private:
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> value;
};

} // namespace Telvo::Meta
