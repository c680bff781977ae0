#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Vectors.h"
#include "Support/Harness.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Duskar::Core::Combat {
class EnemySpawnerBase;
}
namespace Orvane::UIManagement {
class Window;
}

namespace Testing {

/// A player of the real game for the tests: it looks at anything it likes, the way a person looks at the screen, and
/// acts only through the stick and the buttons a person can touch. It walks by the navigation mesh to what it means to
/// fight, lets the weapons do their work, heals in the pools when hurt, takes the bosses on by night, follows the
/// blood trail, equips a better claw through the inventory, and goes on through each gate as it opens.
///
/// It keeps a diary of what it has reached and when, in game seconds counted from its first frame.
class ScriptedPlayer {
public:
    /// The harness must have launched the game; `relaunch` launches it again on the same save.
    ScriptedPlayer(Harness& harness, std::function<void()> relaunch);

    struct Diary {
        double seconds = 0;
        double lastWinAt = 0;
        double longestGapBetweenWins = 0;
        int wins = 0;
        int deaths = 0;
        int returns = 0;
        int relaunches = 0;
        bool sawTheStory = false;
        bool firstKill = false;
        bool equippedThroughTheInventory = false;
        int stonesEquipped = 0;
        bool weaponUpgraded = false;
        bool chestOpened = false;
        bool followedABloodHunt = false;
        bool healedInAPool = false;
        bool gateOpened[2] = {false, false};
        std::optional<double> lastBossAt;
        std::vector<std::string> errors;
        std::vector<std::string> events;
    };

    /// Plays until `done` holds or the game time passes `limitSeconds`; false then.
    bool PlayUntil(const std::function<bool()>& done, double limitSeconds);
    /// Quits the game and starts it again, with the stick let go first.
    void QuitAndRelaunch();

    /// By day, whatever it would do; by night or by day, when set, it goes only for this spawner.
    std::optional<int> onlyTarget;
    /// When false it fights to the end, however hurt.
    bool retreats = true;
    /// When false it leaves the bosses alone.
    bool takesOnBosses = true;

    const Diary& Notes() const { return _diary; }
    std::string Summary() const;

private:
    struct Target {
        Duskar::Core::Combat::EnemySpawnerBase* spawner = nullptr;
        Engine::Vec3 where;
        bool boss = false;
    };

    void Frame();
    void Think();
    bool HandlePopups();
    bool HandleInventory();
    void WatchProgress();
    void Walk(const Engine::Vec3& to, float closeEnough);
    void Steer(const Engine::Vec2& direction);
    void LetGo();
    void TapOn(const std::string& name, Engine::SceneObject* within);
    bool Shown(const std::string& name, Engine::SceneObject* within) const;
    std::optional<Target> Choose();
    bool ReadyForBoss(int area) const;
    int Area(const Engine::Vec3& at) const;
    void Note(const std::string& what);
    void Won(const std::string& what);
    void Hook();

    Harness& _harness;
    std::function<void()> _relaunch;
    Diary _diary;

    std::vector<Engine::Handle<Orvane::UIManagement::Window>> _popups;
    double _popupSeenAt = -1;
    double _nextTapAt = 0;
    double _nextThinkAt = 0;
    double _nextSkipAt = 0;

    bool _pressed = false;
    Engine::Vec2 _stickAt;
    Engine::Vec3 _goal;
    bool _walking = false;
    Engine::Vec3 _lastProgressAt;
    double _lastProgressTime = 0;
    double _sidestepUntil = 0;
    Engine::Vec2 _sidestep;

    bool _retreating = false;
    int _area = 1;
    int _bossTries[3] = {0, 0, 0};
    bool _bossDown[3] = {false, false, false};
    int _winsAtLastBossTry = 0;
    std::optional<int> _fighting;
    bool _fightingBoss = false;

    // What the player last saw, to tell a win.
    float _statsSum = 0;
    int _weaponsOwned = 0;
    int _levelsSum = 0;
    int _coins = 0;
    bool _wasAlive = true;
    bool _dead = false;
    bool _huntSeen = false;
    int _huntPrey = 0;
    float _hpBeforePool = -1;
    std::set<int> _equipAsked;
    int _inventoryStep = 0;
    int _inventoryWeapon = -1;
    int _lastInventoryStep = 0;
    double _inventoryStepAt = 0;
};

} // namespace Testing
