/*
 * Runs the alternation of day and night from a one-second loop that the constructor starts after
 * opening with a morning. A tick lowers the timer, and at zero ChangeState begins the other phase,
 * which refills it. The phase itself lives in shared storage outside the service, so the static
 * getters work without an instance. The count of nights is a member, saved at each nightfall.
 */
#include "Scripts/Core/LightManagement/DayNightCycleService.h"

#include "Engine/Core/LaunchStatic.h"
#include "Engine/Math/Numbers.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Core/LightManagement/GraphicsService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/GeneralSettings.h"

namespace Telvo::Gameplay {

using Modules::PersistentData::IPersistentDataService;

namespace {

struct Phase {
    static Phase& Current() { return Engine::LaunchStatic<Phase>(); }

    void SetLength(int seconds) {
        // Set before the timer, so that a timer subscriber who asks for MaxTime gets the new
        // phase's length.
        maxTime = seconds;
        timer.Set(seconds);
    }

    Engine::Observable<bool> isDay{true};
    Engine::Observable<int> timer;
    int maxTime = 0;
};

} // namespace

const Engine::Observable<bool>& DayNightCycleService::IsDay() {
    return Phase::Current().isDay;
}

const Engine::Observable<int>& DayNightCycleService::Timer() {
    return Phase::Current().timer;
}

int DayNightCycleService::MaxTime() {
    return Phase::Current().maxTime;
}

void DayNightCycleService::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("daysPassed", &PersistentData::daysPassed);
}

DayNightCycleService::DayNightCycleService()
    : _graphicsService(ServiceLocator::Find<Duskar::Core::Graphics::GraphicsService>()),
      _generalSettings(ServiceLocator::Find<Models::ConfigurationsMaster>().generalSettings),
      _persistentData(
          ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(PKey).value_or(PersistentData())) {
    GoodMorning();
    Run(DayNightTimer());
}

void DayNightCycleService::SkipTimer(int value) {
    const std::int64_t left = std::int64_t{Timer().Value()} - value;
    // The result stops at 0: with 30 seconds left, skipping 45 gives 0, and the next unpaused tick
    // changes the phase. Negative values other than -1 add time, so -5 gives 5 seconds more. The
    // subtraction is done in 64 bits so that extreme values cannot overflow.
    Phase::Current().timer.Set(value == -1 ? 1 : std::max(0, Engine::SaturateToInt(left)));
}

void DayNightCycleService::RequestPause() {
    _timeFrozen = true;
    ++_pauseRequests;
}

void DayNightCycleService::RequestUnPause() {
    // Time runs again when the last holder lets go: two requests need two releases.
    if (--_pauseRequests <= 0) {
        _timeFrozen = false;
    }
}

void DayNightCycleService::GoodMorning() {
    _graphicsService->ChangeGraphicsToDaySettings();
    Phase::Current().isDay.Set(true);
    // The first day's length applies at every launch until a first night has been counted.
    Phase::Current().SetLength(DaysPassed() == 0 ? _generalSettings->firstDayTimeInSeconds
                                                 : _generalSettings->dayTimeInSeconds);
}

void DayNightCycleService::GoodNight() {
    _graphicsService->ChangeGraphicsToNightSettings();
    Phase::Current().isDay.Set(false);
    // Chosen before the count goes up below; otherwise the first night would get the ordinary
    // length.
    Phase::Current().SetLength(DaysPassed() == 0 ? _generalSettings->firstNightTimeInSeconds
                                                 : _generalSettings->nightTimeInSeconds);
    _persistentData.daysPassed = Engine::SaturateToInt(std::int64_t{DaysPassed()} + 1);
    ServiceLocator::Find<IPersistentDataService>().Save(PKey, _persistentData);
}

void DayNightCycleService::ChangeState() {
    IsDay().Value() ? GoodNight() : GoodMorning();
}

Engine::Task<> DayNightCycleService::DayNightTimer() {
    for (;;) {
        co_await Engine::Milliseconds(1000);
        // A tick that falls in a pause is dropped whole and not made up later.
        if (_timeFrozen) {
            continue;
        }
        Phase::Current().timer.Set(Engine::SaturateToInt(std::int64_t{Timer().Value()} - 1));
        // Subscribers see the 0 before the next phase sets its length in the same tick. The test
        // includes negative values because a timer already skipped to 0 arrives here as -1.
        if (Timer().Value() <= 0) {
            ChangeState();
        }
    }
}

} // namespace Telvo::Gameplay
