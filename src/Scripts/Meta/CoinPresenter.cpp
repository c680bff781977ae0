/*
 * Shows the coin count: inventory changes update the text silently, while UpdateValue shows the
 * number it is given with a sound and a punch.
 */
#include "Scripts/Meta/CoinPresenter.h"

#include "Engine/Audio/SoundManager.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Base/Services/InventoryService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/GeneralSettings.h"

#include <string>

namespace Telvo::Project::Meta {

void CoinPresenter::DeclareFields(Engine::Fields<CoinPresenter>& fields) {
    fields.Add("coinText", &CoinPresenter::coinText);
}

void CoinPresenter::OnStart() {
    ServiceLocator::Find<Base::InventoryService>().Coins().Subscribe(*this, [this](int coins) { Show(coins); });
    // Kept for UpdateValue, so that a sound is set only after the start.
    _coinSfx = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().generalSettings->generalClickSfx;
}

void CoinPresenter::UpdateValue(int val) {
    Engine::Sounds().Play(_coinSfx);
    Show(val);
    const Engine::Handle<Engine::Transform> counter(GetTransform());
    Engine::Tween::PunchScale(counter, Engine::Vec3(0.1f), 0.1f, 10, 1).OnComplete([counter] {
        // The tween can outlast the counter. Setting the scale to 1 removes any remainder of
        // overlapping punches.
        if (counter) {
            counter->SetLocalScale(Engine::Vec3(1));
        }
    });
}

void CoinPresenter::Show(int val) {
    coinText->text = std::to_string(val);
}

} // namespace Telvo::Project::Meta
