#pragma once

#include "Engine/Core/Observable.h"
#include "Engine/Json/Codec.h"
#include "Engine/Routines/Task.h"
#include "Scripts/Base/Services.h"

namespace Duskar::Core::Graphics {
class GraphicsService;
}

namespace Telvo::Configs {
class GeneralSettings;
}

namespace Telvo::Gameplay {

/// The game's clock. Day and night take turns, counted down once a second while nobody holds a pause request.
/// Every launch begins with a morning; only the number of nights is stored.
class DayNightCycleService : public Engine::Object, public Service {
public:
    /// True until the first nightfall, also before the service is made. Its subscribers run after the look has begun
    /// to change, and before the timer, its maximum and the number of nights do.
    static const Engine::Observable<bool>& IsDay();
    /// The whole seconds left in the phase.
    static const Engine::Observable<int>& Timer();
    /// The length of the phase in seconds.
    static int MaxTime();

    DayNightCycleService();

    /// The nights begun so far.
    int DaysPassed() const { return _persistentData.daysPassed; }

    /// Takes seconds off the phase; -1 leaves exactly one. The phase changes only at a tick.
    void SkipTimer(int value);
    void RequestPause();
    /// The count is not held at 0.
    void RequestUnPause();

private:
    static constexpr const char* PKey = "DayNightCycleService";

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        int daysPassed = 0;
    };

    void GoodMorning();
    void GoodNight();
    void ChangeState();
    Engine::Task<> DayNightTimer();

    Engine::Handle<Duskar::Core::Graphics::GraphicsService> _graphicsService;
    Engine::Handle<Configs::GeneralSettings> _generalSettings;
    bool _timeFrozen = false;
    PersistentData _persistentData;
    int _pauseRequests = 0;
};

} // namespace Telvo::Gameplay
