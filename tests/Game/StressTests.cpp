#include "DebugOptions/LevelsDebugOptions.h"
#include "Desktop/DebugPanel.h"
#include "Engine/Core/DebugOptions.h"
#include "Engine/Core/Format.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Tweening/TweenPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/ServiceLocating/ServiceLocator.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Meta/OnboardingTutorialPresenter.h"
#include "Scripts/UI/SplashCanvasPresenter.h"
#include "Support/Harness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The hour of play is shared out among the seeds, which run side by side.
constexpr int SeedCount = 6;
constexpr Seconds PlayPerSeed{3600.0 / SeedCount};

/// Once a phase of the clock is free, its next tick is at most a second away, and a frame may count a tenth late.
constexpr Seconds LongestTickGap{1.25};
/// The longest sequence of the task executor: a gate's shot, an area's banner, or the story told until the player
/// leaves it, which a random player may take its time over (half a minute at most, as seen).
constexpr Seconds SequenceLimit{180};

/// The counts are sampled from the first calm moment after a launch's first minute, and every quarter of a minute
/// after.
constexpr Seconds WarmUp{60};
constexpr Seconds SampleInterval{15};

/// What piles up when something is never let go. All but the objects count every launch in the process.
struct Counts {
    std::size_t objects = 0;
    std::size_t tweens = 0;
    std::size_t routines = 0;
    std::size_t subscriptions = 0;
    /// Objects of the world, by scene: the kept ones under "", the free ones under "(free)".
    std::map<std::string, std::size_t> objectsByScene;
    /// What the rest depend on besides the scenes: the weapons won and worn.
    std::string state;

    static Counts Take() {
        Counts counts;
        counts.tweens = Runtime::Current().Tweens().Count();
        counts.routines = Routine::Count();
        counts.subscriptions = Subscription::Count();
        const auto& loadout = ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
        counts.state =
            Format("with {0} weapons, {1} worn, ", loadout.UnlockedWeapons().size(), loadout.EquippedWeapons().size());
        const std::vector<SceneObject*> roots = Runtime::Current().GetWorld().Roots();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            std::size_t inScene = 0;
            roots[i]->VisitTree([&](const SceneObject&) { ++inScene; });
            std::string name = i + 1 == roots.size() ? "(free)" : "";
            if (!roots[i]->Children().empty()) {
                name = i + 1 == roots.size() ? name : roots[i]->Children().front()->SceneName();
            }
            counts.objectsByScene[name] += inScene - 1;
            counts.objects += inScene - 1;
        }
        return counts;
    }

    std::string Describe() const {
        std::string text = Format("{0} objects, {1} tweens, {2} routines, {3} subscriptions (", objects, tweens,
                                  routines, subscriptions);
        for (const auto& [scene, count] : objectsByScene) {
            text += Format("{0}{1}: {2}", text.ends_with("(") ? "" : ", ", scene.empty() ? "kept" : scene, count);
        }
        return text + ")";
    }
};

struct Sample {
    int launch;
    Seconds played;
    Counts counts;
};

SDL_Event Key(SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    return event;
}

SDL_Event PanelPointer(Uint32 type, const Vec2& at) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(at.x);
        event.motion.y = static_cast<int>(at.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
    }
    return event;
}

/// Plays the real game from an empty save at random: taps anywhere and on the buttons shown, drags of the stick (some
/// of them at the nearest enemy), Escape, held keys, the app paused and resumed, the testers' panel and its buttons,
/// quits and launches, and frames from a millisecond to a second long. It watches what must always hold, and samples
/// what must not pile up.
class RandomPlayer {
public:
    RandomPlayer(Harness& harness, std::uint64_t seed) : _harness(harness), _random(seed) {
        DebugOptions::Show(LevelsDebugOptions::Current());
    }
    ~RandomPlayer() { DebugOptions::Set({}); }
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    void Play(Seconds length) {
        Launch();
        while (_played < length && _faults.size() < 5) {
            Act();
        }
        Settle();
        _harness.Quit();
        CheckAfterQuit();
    }

    const std::vector<std::string>& Faults() const { return _faults; }
    const std::vector<Sample>& Samples() const { return _samples; }
    int Launches() const { return _launchCount; }
    Seconds FreeClock() const { return _freeClock; }
    int Sequences() const { return _sequences; }
    Seconds LongestSequence() const { return _longestSequence; }
    Seconds Played() const { return _played; }
    int Frames() const { return _frames; }

private:
    // The player's moves.

    void Act() {
        const int move = Pick(0, 99);
        if (move < 18) {
            Idle(Pick(1, 120));
        } else if (move < 30) {
            TapAnywhere();
        } else if (move < 48) {
            TapAButton();
        } else if (move < 60) {
            Drag(RandomDirection());
        } else if (move < 72) {
            SeekAnEnemy();
        } else if (move < 77) {
            _harness.Tap(InputControl::Escape);
            Frame();
        } else if (move < 87) {
            HoldKeys();
        } else if (move < 92) {
            PauseAndResume();
        } else if (move < 97) {
            UseThePanel();
        } else if (Chance(0.15)) {
            Relaunch();
        }
    }

    void Idle(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
        }
    }

    void TapAnywhere() {
        const Vec2 point{Uniform(0, Screen().x), Uniform(0, Screen().y)};
        TapAt(point);
    }

    /// On one of the buttons that the screen shows, interactable or not.
    void TapAButton() {
        std::vector<Vec2> points;
        for (const Handle<Button>& button : FindComponents<Button>()) {
            if (const auto point = OnScreen(button->GetObject())) {
                points.push_back(*point);
            }
        }
        if (points.empty()) {
            Frame();
            return;
        }
        TapAt(PickFrom(points));
    }

    void TapAt(const Vec2& point) {
        _harness.Post(PointerMoved{point});
        _harness.Post(ControlChanged{InputControl::Press, true});
        // A quick tap ends within its frame; a slow one in a later one.
        if (Chance(0.5)) {
            Frame();
        }
        _harness.Post(ControlChanged{InputControl::Press, false});
        Frame();
    }

    /// Presses, pulls that way for a while, and lets go.
    void Drag(const Vec2& direction, float seconds = 0) {
        const Vec2 start{Uniform(0.15f, 0.85f) * Screen().x, Uniform(0.1f, 0.6f) * Screen().y};
        _harness.Post(PointerMoved{start});
        _harness.Post(ControlChanged{InputControl::Press, true});
        Frame();
        const Seconds hold{seconds > 0 ? seconds : Uniform(0.1f, 6)};
        const float reach = Uniform(10, 160);
        for (const Seconds until = _played + hold; _played < until && Runtime::Exists();) {
            _harness.Post(PointerMoved{start + direction * reach * Uniform(0.8f, 1.2f)});
            Frame();
        }
        _harness.Post(ControlChanged{InputControl::Press, false});
        Frame();
    }

    void SeekAnEnemy() {
        const auto hero = Hero();
        std::optional<Vec3> nearest;
        if (hero) {
            const Vec3 at = hero->GetTransform().Position();
            for (const auto& enemy : FindComponents<Duskar::Core::Combat::PassiveEnemyPresenterBase>()) {
                const Vec3 there = enemy->GetTransform().Position();
                if (!nearest || Distance(there, at) < Distance(*nearest, at)) {
                    nearest = there;
                }
            }
        }
        if (!nearest) {
            Drag(RandomDirection());
            return;
        }
        const Vec3 way = *nearest - hero->GetTransform().Position();
        const Vec2 flat{way.x, way.z};
        Drag(Length(flat) > 0.01f ? flat / Length(flat) : RandomDirection(), Uniform(0.5f, 4));
    }

    void HoldKeys() {
        static constexpr InputControl Keys[] = {
            InputControl::W,       InputControl::A,         InputControl::S,         InputControl::D,
            InputControl::UpArrow, InputControl::DownArrow, InputControl::LeftArrow, InputControl::RightArrow,
            InputControl::Space,   InputControl::Escape};
        std::vector<InputControl> held;
        for (const InputControl key : Keys) {
            if (Chance(0.25)) {
                held.push_back(key);
                _harness.Post(ControlChanged{key, true});
            }
        }
        Idle(Pick(1, 200));
        for (const InputControl key : held) {
            if (Runtime::Exists()) {
                _harness.Post(ControlChanged{key, false});
            }
        }
        Frame();
    }

    /// As when the app is minimised; sometimes in the middle of a press.
    void PauseAndResume() {
        if (Chance(0.3)) {
            _harness.Post(PointerMoved{{Screen().x / 2, Screen().y / 3}});
            _harness.Post(ControlChanged{InputControl::Press, true});
            Frame();
        }
        _harness.App().SetPaused(true);
        Idle(Pick(1, 60));
        _harness.App().SetPaused(false);
        Frame();
    }

    /// Opens it, by F1 or by three taps in the corner, sets its fields to what a tester would, presses one of its
    /// buttons, and closes it.
    void UseThePanel() {
        const bool byTaps = Chance(0.3);
        Toggle(byTaps);
        if (!_panel.IsOpen()) {
            _faults.push_back(At() + "the testers' panel did not open");
            return;
        }
        Frame();
        SetFieldsAsATesterWould();
        std::vector<Vec2> buttons;
        for (const Desktop::DebugPanel::Row& row : _panel.Rows()) {
            for (const DebugMember& member : DebugOptions::Members()) {
                // With every scene loaded, the button would rightly refuse; a tester would not press it.
                const bool refused =
                    member.name == "LoadSceneAdditive" &&
                    LevelsDebugOptions::Current().SceneToBeLoaded == Project::Base::SceneName::Undefined;
                if (member.name == row.name && member.kind == DebugMember::Kind::Button && !refused) {
                    buttons.push_back(row.center);
                }
            }
        }
        if (!buttons.empty()) {
            const Vec2 at = PickFrom(buttons);
            _panel.Hear(PanelPointer(SDL_MOUSEMOTION, at), _panelTime);
            Frame();
            _panel.Hear(PanelPointer(SDL_MOUSEBUTTONDOWN, at), _panelTime);
            _panel.Hear(PanelPointer(SDL_MOUSEBUTTONUP, at), _panelTime);
        }
        Idle(Pick(3, 30));
        Toggle(byTaps);
        if (_panel.IsOpen()) {
            _faults.push_back(At() + "the testers' panel did not close");
            _panel.SetOpen(false);
        }
        Frame();
    }

    void Toggle(bool byTaps) {
        if (!byTaps) {
            _panel.Hear(Key(SDL_SCANCODE_F1, true), _panelTime);
            _panel.Hear(Key(SDL_SCANCODE_F1, false), _panelTime);
            return;
        }
        const Vec2 corner{20, 20};
        for (int tap = 0; tap < 3; ++tap) {
            _panelTime += 200ms;
            _panel.Hear(PanelPointer(SDL_MOUSEBUTTONDOWN, corner), _panelTime);
            _panel.Hear(PanelPointer(SDL_MOUSEBUTTONUP, corner), _panelTime);
        }
        _panelTime += 2s;
    }

    /// The values that make each button do its work: a scene that is not loaded, a weapon that exists, a stat.
    void SetFieldsAsATesterWould() {
        LevelsDebugOptions& options = LevelsDebugOptions::Current();
        using Project::Base::SceneName;
        std::vector<SceneName> unloaded;
        for (const SceneName scene :
             {SceneName::Scene_1, SceneName::Scene_2, SceneName::Scene_3, SceneName::_ShowCaseLevel}) {
            if (!Scenes::IsLoaded(NameOf(scene))) {
                unloaded.push_back(scene);
            }
        }
        options.SceneToBeLoaded = unloaded.empty() ? SceneName::Undefined : PickFrom(unloaded);
        options.WeaponToCollect = Pick(1, 16);
        using Duskar::Core::Combat::StatType;
        static constexpr StatType Stats[] = {
            StatType::Damage,        StatType::Hp,    StatType::HpRegen,       StatType::CriticalChance,
            StatType::EvasionChance, StatType::Armor, StatType::MovementSpeed, StatType::Lifesteal};
        options.StatType = PickFrom(std::vector(std::begin(Stats), std::end(Stats)));
        options.StatDamageType = static_cast<Duskar::Configs::DamageType>(Pick(0, 3));
        options.StatValue = Uniform(-5, 20);
    }

    /// Half the time in the middle of whatever is going on.
    void Relaunch() {
        if (Chance(0.5)) {
            Settle();
        }
        _harness.Quit();
        CheckAfterQuit();
        Launch();
    }

    void Launch() {
        _harness.LaunchGame();
        ++_launchCount;
        _launchPlayed = {};
        _nextSample = WarmUp;
        _freeRun = {};
        _lastTimer.reset();
        _executingSince.reset();
        _airborne = {};
    }

    /// Closes what is open and waits for the queued sequences, as a player who stops playing would: Escape, and the
    /// buttons of whatever is shown over the game, until nothing is.
    void Settle() {
        if (!Runtime::Exists()) {
            return;
        }
        for (const Seconds until = _played + SequenceLimit; _played < until;) {
            if (!_executingSince && !APopupIsOpen() && !Splash()) {
                return;
            }
            if (Chance(0.5)) {
                _harness.Tap(InputControl::Escape);
                Frame();
            } else {
                TapAButton();
            }
            Idle(30);
        }
        _faults.push_back(
            At() + "nothing settled in five minutes of play:" + (_executingSince ? " a sequence still runs;" : "") +
            (APopupIsOpen() ? " a popup is still open" : ""));
    }

    // A frame, and what is watched.

    void Frame() {
        if (!Runtime::Exists()) {
            return;
        }
        // From a millisecond to a second, evenly on a log scale; the engine counts at most a tenth of one.
        const Duration elapsed = std::chrono::duration_cast<Duration>(Seconds(std::exp(Uniform(-6.9078f, 0))));
        const bool paused = _harness.App().IsPaused();
        _panelTime += elapsed;
        if (_panel.IsOpen()) {
            _panel.Frame(Screen(), Screen(), static_cast<float>(Seconds(elapsed).count()));
        }
        _harness.Step(1, elapsed);
        ++_frames;
        if (paused) {
            return;
        }
        const Seconds played = std::min(elapsed, Time::LongestFrame);
        _played += played;
        _launchPlayed += played;
        Watch(played);
    }

    void Watch(Seconds played) {
        for (const std::string& error : _harness.Log().TakeErrors()) {
            _faults.push_back(At() + "error: " + error);
        }
        for (const std::string& line : _harness.Log().TakeLines()) {
            if (line.starts_with("[TaskExecutorService]: execute begins")) {
                _executingSince = _played;
                ++_sequences;
            } else if (line.starts_with("[TaskExecutorService]: execute ends") && _executingSince) {
                _longestSequence = std::max(_longestSequence, _played - *_executingSince);
                _executingSince.reset();
            }
        }
        if (_executingSince && _played - *_executingSince > SequenceLimit) {
            _faults.push_back(At() + "a sequence of the task executor has run for three minutes");
            _executingSince = _played;
        }
        WatchTheClock(played);
        WatchTheHero(played);
        // At a calm moment, when what a player opens for a while has gone: no popup, no sequence, and by day, when the
        // enemies of the night, which come one by one as it goes on, have gone too.
        if (_launchPlayed >= _nextSample && !_executingSince && !APopupIsOpen() &&
            Telvo::Gameplay::DayNightCycleService::IsDay().Value()) {
            _samples.push_back({_launchCount, _played, Counts::Take()});
            _nextSample = _launchPlayed + SampleInterval;
        }
    }

    /// It must tick within a second or so of play in which no popup is open and no first kill is awaited.
    void WatchTheClock(Seconds played) {
        if (!ServiceLocator::Has<Telvo::Gameplay::DayNightCycleService>() ||
            !ServiceLocator::Has<Telvo::Base::PopupManager>()) {
            return;
        }
        const int timer = Telvo::Gameplay::DayNightCycleService::Timer().Value();
        if (timer != _lastTimer || APopupIsOpen()) {
            _lastTimer = timer;
            _freeRun = {};
            return;
        }
        _freeRun += played;
        _freeClock += played;
        if (_freeRun > LongestTickGap) {
            if (!FirstKillIsAwaited()) {
                _faults.push_back(At() + Format("the clock stands at {0} though nothing holds it", timer));
            }
            _freeRun = Seconds(-1e9);
        }
    }

    /// Until the first kill the onboarding holds the clock, by the record's word.
    bool FirstKillIsAwaited() {
        const std::string record =
            _harness.Save().Read(std::string(Project::Base::OnboardingTutorialPresenter::PKey) + "_v1");
        return record.find(R"("firstEnemyKillTutorialShown":true)") == std::string::npos;
    }

    /// Standing on the level ground, never under it, and never long above it.
    void WatchTheHero(Seconds played) {
        const auto hero = Hero();
        if (!hero || !hero->GetObject().IsActiveInHierarchy()) {
            _airborne = {};
            return;
        }
        const float height = hero->GetTransform().Position().y;
        if (height < -0.05f) {
            _faults.push_back(At() + Format("the hero has fallen through the ground, to {0} m", height));
            hero->GetTransform().SetPosition({0, 0, 0});
        }
        _airborne = height > 0.35f ? _airborne + played : Seconds{};
        if (_airborne > 2s) {
            _faults.push_back(At() + Format("the hero has hung {0} m above the ground for two seconds", height));
            _airborne = Seconds(-1e9);
        }
    }

    /// What must have ended with the launch.
    void CheckAfterQuit() {
        if (Routine::Count() != 0) {
            _faults.push_back(At() + Format("{0} routines outlived the launch", Routine::Count()));
        }
        if (Lifetime::Count() > _lifetimesAfterFirstQuit.value_or(Lifetime::Count())) {
            _faults.push_back(At() + Format("{0} objects outlived the launch, {1} after the first", Lifetime::Count(),
                                            *_lifetimesAfterFirstQuit));
        }
        _lifetimesAfterFirstQuit = std::min(_lifetimesAfterFirstQuit.value_or(Lifetime::Count()), Lifetime::Count());
        if (Subscription::Count() > _subscriptionsAfterFirstQuit.value_or(Subscription::Count())) {
            _faults.push_back(At() + Format("{0} subscriptions outlived the launch, {1} after the first",
                                            Subscription::Count(), *_subscriptionsAfterFirstQuit));
        }
        _subscriptionsAfterFirstQuit =
            std::min(_subscriptionsAfterFirstQuit.value_or(Subscription::Count()), Subscription::Count());
    }

    // What the watching reads.

    static Handle<Telvo::Gameplay::PlayerCharacterPresenter> Hero() {
        return FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Inactive::Include);
    }

    static bool Splash() { return static_cast<bool>(FindComponent<Duskar::UI::SplashCanvasPresenter>()); }

    /// A window of the popup manager that has not been destroyed.
    static bool APopupIsOpen() {
        if (!ServiceLocator::Has<Telvo::Base::PopupManager>()) {
            return false;
        }
        const SceneObject& manager = ServiceLocator::Find<Telvo::Base::PopupManager>().GetObject();
        for (const auto& window : FindComponents<Orvane::UIManagement::Window>(Inactive::Include)) {
            if (!window->IsBeingDestroyed() && window->GetObject().Parent() == &manager) {
                return true;
            }
        }
        return false;
    }

    /// The middle of an object of a canvas on the screen, when the screen shows it.
    static std::optional<Vec2> OnScreen(const SceneObject& object) {
        const auto* rect = object.GetComponent<RectTransform>();
        const auto* canvas = object.GetComponentInParents<Canvas>();
        if (rect == nullptr || canvas == nullptr || canvas->Outermost().space != CanvasSpace::Screen) {
            return std::nullopt;
        }
        Vec2 point(object.GetTransform().LocalToWorld() * Vec4(rect->LocalRect().Center(), 0, 1));
        if (point.x < 0 || point.y < 0 || point.x > Screen().x || point.y > Screen().y) {
            return std::nullopt;
        }
        return point;
    }

    static Vec2 Screen() { return Runtime::Current().GetDevice().shell.ScreenSize(); }

    std::string At() const {
        return Format("after {0} s of play, {1} frames: ", RoundToInt(static_cast<float>(_played.count())), _frames);
    }

    // Chance.

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    template <class T>
    T PickFrom(const std::vector<T>& items) {
        return items.at(static_cast<std::size_t>(Pick(0, static_cast<int>(items.size()) - 1)));
    }
    float Uniform(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    Vec2 RandomDirection() {
        const float angle = Uniform(0, 6.2831853f);
        return {std::cos(angle), std::sin(angle)};
    }

    Harness& _harness;
    std::mt19937_64 _random;
    Desktop::DebugPanel _panel;
    /// The panel's own clock, for its taps in the corner.
    std::chrono::steady_clock::time_point _panelTime;

    Seconds _played{};
    Seconds _launchPlayed{};
    Seconds _nextSample{};
    int _frames = 0;
    std::vector<std::string> _faults;
    std::vector<Sample> _samples;
    int _launchCount = 0;
    Seconds _freeClock{};
    int _sequences = 0;
    Seconds _longestSequence{};

    std::optional<int> _lastTimer;
    Seconds _freeRun{};
    std::optional<Seconds> _executingSince;
    Seconds _airborne{};
    std::optional<std::size_t> _lifetimesAfterFirstQuit;
    std::optional<std::size_t> _subscriptionsAfterFirstQuit;
};

class Stress : public testing::TestWithParam<int> {};

TEST_P(Stress, RandomPlayFromAnEmptySaveKeepsTheGameSoundAndPilesNothingUp) {
    Harness harness(static_cast<std::uint64_t>(GetParam()));
    harness.Save().Delete(Harness::FirstMinutesRecord);
    RandomPlayer player(harness, static_cast<std::uint64_t>(GetParam()) * 7919);
    player.Play(PlayPerSeed);

    EXPECT_GE(player.Played(), PlayPerSeed);
    for (const std::string& fault : player.Faults()) {
        ADD_FAILURE() << fault;
    }

    // Nothing grows with time played. What comes and goes (a fight's floating numbers, the enemies of the night) lifts
    // some samples; what piles up lifts the lowest. So within each launch, the lowest of the later half of the samples
    // is compared with the lowest of the earlier half: for the objects of each scene among the samples taken while it
    // was loaded, and for the rest like with like, among those taken with the same weapons and the same scenes loaded.
    // What outlives a launch is counted after each quit.
    const auto& samples = player.Samples();
    ASSERT_GE(samples.size(), 8U);
    const auto expectNoGrowth = [](const std::string& what, const std::vector<std::size_t>& counts, std::size_t slack) {
        if (counts.size() < 4) {
            return false;
        }
        const auto half = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
        const std::size_t before = *std::min_element(counts.begin(), half);
        const std::size_t after = *std::min_element(half, counts.end());
        EXPECT_LE(after, before + slack) << what << " grew from " << before << " to " << after;
        return true;
    };
    std::map<std::string, std::vector<std::size_t>> objects;
    std::map<std::string, std::array<std::vector<std::size_t>, 3>> alike;
    for (const Sample& sample : samples) {
        std::string state = Format("in launch {0} {1}", sample.launch, sample.counts.state);
        for (const auto& [scene, count] : sample.counts.objectsByScene) {
            if (count > 0) {
                objects[Format("{0} in launch {1}", scene.empty() ? "kept" : scene, sample.launch)].push_back(count);
                state += scene.empty() ? "" : scene + ", ";
            }
        }
        auto& [tweens, routines, subscriptions] = alike[state];
        tweens.push_back(sample.counts.tweens);
        routines.push_back(sample.counts.routines);
        subscriptions.push_back(sample.counts.subscriptions);
    }
    int compared = 0;
    for (const auto& [scene, counts] : objects) {
        compared += expectNoGrowth("the objects of " + scene, counts, counts.front() / 10 + 20) ? 1 : 0;
    }
    // Handlers whose owner has gone are dropped only at the next subscription to their event, and the first steps of a
    // new game add some for good, so their count wanders by a quarter; a handler left behind at every fight or popup
    // goes well beyond that within a launch.
    for (const auto& [state, counts] : alike) {
        compared += expectNoGrowth("tweens " + state, counts[0], 3) ? 1 : 0;
        expectNoGrowth("routines " + state, counts[1], 2);
        expectNoGrowth("subscriptions " + state, counts[2], counts[2].front() / 4 + 10);
    }
    EXPECT_GE(compared, 2);

    std::cout << Format("{0} s of play in {1} frames and {2} launches; the clock watched for {3} s; {4} sequences, the "
                        "longest {5} s\n",
                        RoundToInt(static_cast<float>(player.Played().count())), player.Frames(), player.Launches(),
                        RoundToInt(static_cast<float>(player.FreeClock().count())), player.Sequences(),
                        RoundToInt(static_cast<float>(player.LongestSequence().count())))
              << "first sample: " << samples.front().counts.Describe() << "\n"
              << "last sample:  " << samples.back().counts.Describe() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Stress, testing::Range(1, SeedCount + 1));

} // namespace
} // namespace Testing
