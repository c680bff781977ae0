#pragma once

#include "Engine/Device/Haptics.h"
#include "Scripts/Base/Services/GameSettingsService.h"

namespace CoreGame::Utils {

/// The short tick that the player feels at each hit, unless haptics are switched off.
class HapticService : public Service {
public:
    void PlayHaptic() const {
        if (_gameSettingsService->IsHapticActive()) {
            Engine::PlayHaptic(Engine::HapticPreset::Selection);
        }
    }

private:
    Engine::Handle<Project::Base::GameSettingsService> _gameSettingsService =
        ServiceLocator::Find<Project::Base::GameSettingsService>();
};

} // namespace CoreGame::Utils
