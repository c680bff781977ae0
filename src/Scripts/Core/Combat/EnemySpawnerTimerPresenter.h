#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Core/Combat/LookAtCameraCanvasPresenterBase.h"

namespace Duskar::Core::Combat {

/// The countdown over a dead enemy's spawn point: the whole seconds left and a ring that empties with them. Its
/// spawner shows it at the kill and hides it when the enemy comes back; the last number stays until then.
class EnemySpawnerTimerPresenter final : public LookAtCameraCanvasPresenterBase {
public:
    static void DeclareFields(Engine::Fields<EnemySpawnerTimerPresenter>& fields);

    /// Counts down from `time` seconds of game time, replacing a countdown under way. 0 or less shows nothing new.
    void Setup(int time);
    /// Leaves two seconds.
    void SkipTimer() { _timer = 2; }
    int SecondsLeft() const { return _timer; }

private:
    Engine::Task<> CountDown(int time);

    Engine::Handle<Engine::Label> timerText;
    Engine::Handle<Engine::Image> timerImage;
    int _timer = 0;
    Engine::RoutineHandle _countdown;
};

} // namespace Duskar::Core::Combat
