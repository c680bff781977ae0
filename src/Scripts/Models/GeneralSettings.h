/*
 * Groups game-wide settings in one asset: the shared click sound, the starting coins and the
 * lengths of day and night.
 */
#pragma once

#include "Engine/Content/AudioClip.h"

namespace Telvo::Configs {

class GeneralSettings : public Engine::Asset {
public:
    static void DeclareFields(Engine::Fields<GeneralSettings>& fields) {
        fields.Add("generalClickSfx", &GeneralSettings::generalClickSfx)
            .Add("initialCoins", &GeneralSettings::initialCoins)
            .Add("dayTimeInSeconds", &GeneralSettings::dayTimeInSeconds)
            .Add("nightTimeInSeconds", &GeneralSettings::nightTimeInSeconds)
            .Add("firstDayTimeInSeconds", &GeneralSettings::firstDayTimeInSeconds)
            .Add("firstNightTimeInSeconds", &GeneralSettings::firstNightTimeInSeconds);
    }

    /// For buttons without a sound of their own.
    Engine::Handle<Engine::AudioClip> generalClickSfx;
    int initialCoins = 600;
    // With these defaults a usual day and night last 100 + 60 = 160 seconds together, against 30 +
    // 45 = 75 for the first pair.
    int dayTimeInSeconds = 100;
    int nightTimeInSeconds = 60;
    /// Holds until the first night has begun.
    int firstDayTimeInSeconds = 30;
    int firstNightTimeInSeconds = 45;
};

} // namespace Telvo::Configs
