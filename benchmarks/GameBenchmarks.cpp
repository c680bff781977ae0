/*
 * Times one frame of a staged night fight, once as simulation alone and once with drawing. Both
 * benchmarks build a harness, let `StartFight` bring the game to a checked fighting state, hand
 * the frame to `MeasureFrames`, and throw afterwards if the game logged an error. The setup's
 * order matters: night must fall before the clock is paused, and hits are counted only once the
 * attackers stand around the hero.
 */
#include "Allocations.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/AttackerEnemyPresenter.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Support/Harness.h"
#include "Support/Screen.h"

#include <glm/gtc/constants.hpp>

namespace Benchmarks {
namespace {

using namespace Duskar::Core::Combat;
using Telvo::Gameplay::DayNightCycleService;

/// The real game at night, when the most effects are on, with the hero's five weapons fighting ten attackers that
/// neither die nor hurt it. Returns once the fight is under way.
void StartFight(Testing::Harness& harness) {
    harness.StartGame();
    auto& clock = ServiceLocator::Find<DayNightCycleService>();
    // Leaves one second of the current phase, so the wait for night below is short.
    clock.SkipTimer(-1);
    harness.StepUntil([] { return !DayNightCycleService::IsDay().Value(); });
    auto& loadout = ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
    for (const int stone : {5, 9, 13, 16}) {
        loadout.CollectNewWeapon(stone, 1);
    }
    harness.StepSeconds(6);
    // Asked for only now, because the wait for night needed a running clock.
    clock.RequestPause();

    auto& hero = *Engine::FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>();
    const Engine::Vec3 spot{1, 0, 28};
    hero.Spawn(spot);
    auto& original = dynamic_cast<Engine::SceneObject&>(harness.App().Content().Load("Templates/Enemies/Thornling"));
    constexpr int Attackers = 10;
    for (int i = 0; i < Attackers; ++i) {
        // Spaces the attackers evenly, 36 degrees apart: number 5 gets an angle of pi and stands
        // 3.5 to the hero's left on x, at (-2.5, 0, 28).
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / Attackers;
        const Engine::Vec3 where = spot + Engine::Vec3{std::cos(angle), 0, std::sin(angle)} * 3.5F;
        auto& enemy =
            *Engine::Instantiate(original, nullptr, Engine::Placement{where}).GetComponent<AttackerEnemyPresenter>();
        enemy.Setup(
            {{StatType::Hp, 1e9F}, {StatType::Damage, 0, StatValueEffectType::Flat, Duskar::Configs::DamageType::Wild}},
            StatModifierData::Null, Duskar::Configs::EnemyType::Small, ::Project::Base::SceneName::Scene_1);
    }
    // Shared with the listener, which is not removed here and may be called after this function
    // returns; a captured reference to a local would dangle.
    auto hits = std::make_shared<int>(0);
    using Telvo::Project::Base::GeneralEventBus;
    GeneralEventBus::RegisterListener(GeneralEventBus::EventId::PlayerDamageDone, hero,
                                      [hits](const std::any&) { ++*hits; });
    harness.StepSeconds(4);
    // Every weapon has struck by then: the claw twice, each stone at least once.
    if (*hits < 6) {
        throw std::runtime_error("the fight has not begun: " + std::to_string(*hits) + " hits in 4 s");
    }
}

// Called after the timed loop, so reading the log adds nothing to the frame time. Only the first
// error goes into the message.
void ThrowLoggedErrors(Testing::Harness& harness) {
    if (const auto errors = harness.Log().TakeErrors(); !errors.empty()) {
        throw std::runtime_error("the game logged an error: " + errors.front());
    }
}

/// One frame of that fight, without drawing.
void GameFrame(benchmark::State& state) {
    Testing::Harness harness;
    StartFight(harness);
    MeasureFrames(state, [&] { harness.Step(); });
    ThrowLoggedErrors(harness);
}

/// One whole frame of that fight, drawn and finished.
void RenderedFrame(benchmark::State& state) {
    // Declared before the harness and so destroyed after it, since the harness is given this
    // screen's window.
    Testing::Screen screen;
    Testing::Harness harness;
    harness.UseShell(screen.window);
    StartFight(harness);
    screen.renderer.WarmUp();
    MeasureFrames(state, [&] {
        harness.Step();
        screen.Draw();
    });
    ThrowLoggedErrors(harness);
}

BENCHMARK(GameFrame)->Name("game_frame")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RenderedFrame)->Name("rendered_frame")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Benchmarks
