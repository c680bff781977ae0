#pragma once

#include "Engine/Content/AudioClip.h"
#include "Engine/UI/Label.h"

namespace Telvo::Project::Meta {

/// The HUD's coin counter. It shows the purse as it changes, and can be told to show a value with a clink and a
/// punch of its own scale.
class CoinPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<CoinPresenter>& fields);

    void UpdateValue(int val);

private:
    void OnStart() override;
    void Show(int val);

    Engine::Handle<Engine::Label> coinText;

    Engine::Handle<Engine::AudioClip> _coinSfx;
};

} // namespace Telvo::Project::Meta
