#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Engine/UI/Button.h"

namespace Telvo::Ui::Utils {

/// A button that sounds when it is clicked, also while the button lock holds it back.
class UiButtonImproved : public Engine::Button {
public:
    static void DeclareFields(Engine::Fields<UiButtonImproved>& fields);

    void OnPointerClick() override;

private:
    /// The general click sound when it is not set.
    Engine::Handle<Engine::AudioClip> clickSfx;
    bool randomPitch = false;
    Engine::PlayOptions _playOptions;
};

} // namespace Telvo::Ui::Utils
