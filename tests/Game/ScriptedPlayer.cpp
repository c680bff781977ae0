/*
 * Plays the game through posted pointer and control input while reading its state straight from
 * the services, and keeps a diary of what came of it. Frame steps the game by a sixtieth of a
 * second; about five times a second WatchProgress records what changed and Think then makes one
 * decision. Think tries popups, the inventory, retreat, the blood trail, a fight and moving on in
 * that order, and the first that takes the turn ends it. The stick stays pressed between
 * decisions, so a tap has to be preceded by LetGo. Popups and input state belong to one launch and
 * are reset by Hook, while the diary and what was learned about areas and bosses carry over.
 */
#include "Game/ScriptedPlayer.h"

#include "Engine/Core/Format.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/MovementTutorial/MovementTutorialPresenter.h"
#include "Scripts/Base/Services/InventoryService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/BloodHuntController.h"
#include "Scripts/Core/Combat/BloodHuntEffectPresenter.h"
#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Combat/WeaponDataController.h"
#include "Scripts/Core/Combat/Weapons/PlayerWeaponsController.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/PlayerCharacter/CharacterMovementController.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Core/World/GatePresenter.h"
#include "Scripts/Meta/ChestOpenedPopup.h"
#include "Scripts/Meta/InventoryPopup.h"
#include "Scripts/Meta/RespawnPopup.h"
#include "Scripts/Meta/WeaponIconPresenter.h"
#include "Scripts/Meta/WeaponInfoPopup.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"

#include <cmath>
#include <sstream>

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Configs::EnemyType;
using Duskar::Core::Combat::EnemySpawnerBase;
using Orvane::UIManagement::Window;

/// Where the thumb rests on the stick, and how far it drags it.
constexpr Vec2 StickRest{270, 250};
constexpr float StickReach = 110;
/// How often the player makes up its mind, in game seconds.
constexpr double ThinkEvery = 0.2;
/// Where a popup is closed, in order of preference, by the buttons the popups have.
const char* const ClosingButtons[] = {"Take button", "Go button", "Hunt button", "OK button", "Close button"};

/// The pools, by area, and the way through each gate, where the area behind it begins.
const Vec3 Pools[] = {{1.5F, 0, 5.5F}, {-4.3F, 0, 116}, {-5, 0, 366}};
const Vec3 Beyond[] = {{0, 0, 102}, {0, 0, 250}};
// The points in Beyond lie past these lines plus the margin of 2 used by Area: 102 is over 94 and
// 250 is over 242, so whoever arrives there is in the next area.
constexpr float GateZ[] = {92, 240};
/// The guardian of each gate, and the last boss.
constexpr int Bosses[] = {109, 211, 317};

// Null until a character exists. An inactive one is found too, so whoever wants to steer it must
// check that it is active.
Telvo::Gameplay::PlayerCharacterPresenter* Hero() {
    const auto hero = FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Inactive::Include);
    return hero.Get();
}
Telvo::Gameplay::PlayerStatsService& Stats() {
    return ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>();
}
Telvo::Project::Base::WeaponLoadoutService& Loadout() {
    return ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
}
bool IsDay() {
    return Telvo::Gameplay::DayNightCycleService::IsDay().Value();
}

// Drops the height, so that distances are measured along the ground only.
Vec2 Flat(const Vec3& v) {
    return {v.x, v.z};
}

// The cooldown is held at 0.1 or more, so a weapon without one does not divide by zero: 10 damage
// with a cooldown of 0.02 counts as 100 per second.
float DamagePerSecond(const Duskar::Core::Combat::WeaponDataController& weapon) {
    return weapon.GetDamage(-1) / std::max(weapon.WeaponCooldown(), 0.1F);
}

// Null when nothing fits. A match must be active, not on its way out and have a RectTransform, so
// an object of the same name in the world is not taken for a button. Of several matches the last
// one visited wins.
SceneObject* Find(const std::string& name, SceneObject* within) {
    SceneObject* found = nullptr;
    const auto look = [&](SceneObject& root) {
        root.VisitTree([&](SceneObject& object) {
            if (object.Name() == name && object.IsActiveInHierarchy() && !object.IsBeingDestroyed() &&
                object.GetComponent<RectTransform>() != nullptr) {
                found = &object;
            }
        });
    };
    if (within != nullptr) {
        look(*within);
    } else {
        for (SceneObject* root : Runtime::Current().GetWorld().Roots()) {
            look(*root);
        }
    }
    return found;
}

} // namespace

// Hook looks up the popup manager at once, so the game must already be running when the player is
// made.
ScriptedPlayer::ScriptedPlayer(Harness& harness, std::function<void()> relaunch)
    : _harness(harness), _relaunch(std::move(relaunch)) {
    Hook();
}

// Needed after each launch, because the subscription is made with that launch's popup manager.
// Windows are kept in the order in which they opened, so the back of the list is the top one.
void ScriptedPlayer::Hook() {
    _popups.clear();
    ServiceLocator::Find<Telvo::Base::PopupManager>().OnPopupOpened.Subscribe(
        [this](Window& window) { _popups.emplace_back(window); });
    _pressed = false;
    _walking = false;
    _inventoryStep = 0;
    _fighting.reset();
    _retreating = false;
    _wasAlive = true;
    _dead = false;
}

std::string ScriptedPlayer::Summary() const {
    std::ostringstream out;
    // A last boss time of -1 means that it has not fallen.
    out << Format("{0} game minutes, {1} wins, longest gap {2} s, {3} deaths, last boss at {4} min\n",
                  _diary.seconds / 60, _diary.wins, _diary.longestGapBetweenWins, _diary.deaths,
                  _diary.lastBossAt ? *_diary.lastBossAt / 60 : -1);
    for (const std::string& event : _diary.events) {
        out << event << "\n";
    }
    return out.str();
}

// Stamped with minutes and seconds of play, without padding: 125.7 seconds gives 2:5.
void ScriptedPlayer::Note(const std::string& what) {
    _diary.events.push_back(
        Format("{0}:{1} {2}", static_cast<int>(_diary.seconds) / 60, static_cast<int>(_diary.seconds) % 60, what));
}

void ScriptedPlayer::Won(const std::string& what) {
    // Measured before lastWinAt moves on: wins at 60 and 200 seconds make a gap of 140. The
    // stretch after the last win is not counted until another win closes it.
    _diary.longestGapBetweenWins = std::max(_diary.longestGapBetweenWins, _diary.seconds - _diary.lastWinAt);
    _diary.lastWinAt = _diary.seconds;
    ++_diary.wins;
    Note("won " + what);
}

// The limit is compared with all the time played so far, not with the time since this call: after
// 300 seconds, a limit of 360 leaves 60. The condition is asked first, so one already met gives
// true even past the limit.
bool ScriptedPlayer::PlayUntil(const std::function<bool()>& done, double limitSeconds) {
    while (!done()) {
        if (_diary.seconds >= limitSeconds) {
            return false;
        }
        Frame();
    }
    return true;
}

void ScriptedPlayer::QuitAndRelaunch() {
    LetGo();
    // One frame for the running game to receive the release before it is replaced.
    _harness.Step();
    _relaunch();
    ++_diary.relaunches;
    Note("relaunched");
    Hook();
}

void ScriptedPlayer::Frame() {
    _harness.Step();
    _diary.seconds += 1.0 / 60;
    // Emptied in each frame: errors are kept in the diary for the caller, while plain lines are
    // thrown away.
    for (std::string& error : _harness.Log().TakeErrors()) {
        _diary.errors.push_back(std::move(error));
    }
    _harness.Log().TakeLines();
    if (_diary.seconds >= _nextThinkAt) {
        _nextThinkAt = _diary.seconds + ThinkEvery;
        // Comes before Think, so that the decision already knows of a death, a fallen boss or an
        // opened gate.
        WatchProgress();
        Think();
    }
}

// Compares the game with what the last look saw and books the differences. Gains are seen only as
// totals, so two stats raised between two looks count as one win.
void ScriptedPlayer::WatchProgress() {
    if (Hero() == nullptr) {
        return;
    }
    float sum = 0;
    for (const auto& stat : Stats().Stats()) {
        // Absolute values, so a stat that improves downward also adds to the sum: from -0.1 to
        // -0.2 is a gain of 0.1.
        sum += std::abs(stat.value);
    }
    int owned = 0;
    int levels = 0;
    for (const auto& weapon : Loadout().UnlockedWeapons()) {
        ++owned;
        levels += weapon->Level().Value();
    }
    const int coins = ServiceLocator::Find<Telvo::Project::Base::InventoryService>().GetCoins();
    // The first look has nothing to compare with and only sets the starting values; otherwise what
    // the hero begins with would count as won.
    if (_weaponsOwned != 0 || _statsSum != 0) {
        if (sum > _statsSum + 1e-4F) {
            Won(Format("a stat ({0} -> {1})", _statsSum, sum));
        }
        if (owned > _weaponsOwned) {
            Won("a weapon");
        }
        // Each new weapon may bring one level without this counting as an upgrade. With levels
        // adding up to 3, a third weapon at level 1 makes 4, which is only the new weapon; 5 would
        // be an upgrade as well.
        if (levels > _levelsSum + (owned - _weaponsOwned)) {
            Won("a weapon level");
            _diary.weaponUpgraded = true;
        }
        if (coins > _coins) {
            Won("coins");
        }
    }
    // Stored even when they fell, so after coins are spent the next gain counts from the lower
    // amount.
    _statsSum = sum;
    _weaponsOwned = owned;
    _levelsSum = levels;
    _coins = coins;

    int stones = 0;
    for (const auto& [slot, id] : Loadout().EquippedWeapons()) {
        stones += slot != Duskar::Core::Combat::PlayerWeaponSlot::Claw ? 1 : 0;
    }
    _diary.stonesEquipped = std::max(_diary.stonesEquipped, stones);

    const bool alive = Stats().IsAlive();
    // Only the change from alive to dead counts, so a hero lying down for many looks is one death.
    if (_wasAlive && !alive) {
        ++_diary.deaths;
        _dead = true;
        Note(Format("died (area {0}, fighting {1})", _area, _fighting.value_or(0)));
        if (_fightingBoss) {
            ++_bossTries[_area - 1];
        }
        _fighting.reset();
        _fightingBoss = false;
        _retreating = false;
    }
    // Hit points come back before control does, so being alive alone does not yet count as having
    // returned.
    if (_dead && alive && Hero()->movementController->CanMove) {
        _dead = false;
        ++_diary.returns;
        Note("back on its feet");
    }
    _wasAlive = alive;

    const auto& states = ServiceLocator::Find<Duskar::Core::Combat::EnemiesStateManagerService>();
    for (int area = 0; area < 3; ++area) {
        // A spawner that has not registered yet is not taken for a fallen boss. The flag keeps
        // each fall to one entry.
        if (!_bossDown[area] && states.IsSpawnerRegistered(Bosses[area]) && !states.IsAlive(Bosses[area])) {
            _bossDown[area] = true;
            Note(Format("boss {0} fell, leaving {1} hit points", Bosses[area], Stats().Hp()));
            if (area == 2) {
                _diary.lastBossAt = _diary.seconds;
            }
        }
    }
    for (const auto& gate : FindComponents<Duskar::Core::World::GatePresenter>(Inactive::Include)) {
        const int id = gate->GateId();
        // The id is checked before it is used as an index, since gateOpened is read here for gates
        // 1 and 2 only.
        if (id >= 1 && id <= 2 && gate->IsUnlocked() && !_diary.gateOpened[id - 1]) {
            _diary.gateOpened[id - 1] = true;
            Note(Format("gate {0} is open", id));
        }
    }
}

bool ScriptedPlayer::Shown(const std::string& name, SceneObject* within) const {
    return Find(name, within) != nullptr;
}

// Throws when the object is not shown, so callers ask Shown first. The tap goes to the middle of
// the rectangle, carried through the object's transform.
void ScriptedPlayer::TapOn(const std::string& name, SceneObject* within) {
    SceneObject* object = Find(name, within);
    if (object == nullptr) {
        throw std::runtime_error("the player looked for " + name + ", which is not shown");
    }
    LetGo();
    const auto& rect = *object->GetComponent<RectTransform>();
    _harness.Tap(Vec2(object->GetTransform().LocalToWorld() * Vec4(rect.LocalRect().Center(), 0, 1)));
}

// Posts the release only when the press is held, so it may be called at any time. It also ends the
// walk, which makes the next Walk start its count of progress afresh.
void ScriptedPlayer::LetGo() {
    if (_pressed) {
        _harness.Post(ControlChanged{InputControl::Press, false});
        _pressed = false;
    }
    _walking = false;
}

// Only the direction matters, not its length, as the stick is dragged to its full reach. The press
// is posted at the resting point before any drag, so it is there that the thumb comes down.
void ScriptedPlayer::Steer(const Vec2& direction) {
    const Vec2 to = StickRest + Normalized(direction) * StickReach;
    if (!_pressed) {
        _harness.Post(PointerMoved{StickRest});
        _harness.Post(ControlChanged{InputControl::Press, true});
        _pressed = true;
    }
    if (Distance(to, _stickAt) > 1) {
        _harness.Post(PointerMoved{to});
        _stickAt = to;
    }
}

// Makes one decision about the way and has to be called again for the next; between calls the
// stick stays where it was put. Within closeEnough it lets go.
void ScriptedPlayer::Walk(const Vec3& to, float closeEnough) {
    const Vec3 at = Hero()->GetTransform().Position();
    if (Distance(Flat(at), Flat(to)) <= closeEnough) {
        LetGo();
        return;
    }
    // A goal that drifts by up to 3 units, such as a moving enemy, keeps the count running. Only a
    // fresh walk or a distant new goal starts it again.
    if (!_walking || Distance(_goal, to) > 3) {
        _lastProgressAt = at;
        _lastProgressTime = _diary.seconds;
    }
    _walking = true;
    _goal = to;
    if (_diary.seconds < _sidestepUntil) {
        Steer(_sidestep);
        return;
    }
    // Progress means one unit of ground within two seconds; less than that is taken as being
    // stuck.
    if (Distance(Flat(at), Flat(_lastProgressAt)) > 1) {
        _lastProgressAt = at;
        _lastProgressTime = _diary.seconds;
    } else if (_diary.seconds - _lastProgressTime > 2) {
        // Caught on something: a step aside, and again.
        const float angle = static_cast<float>(std::fmod(_diary.seconds * 2.39, 6.283));
        _sidestep = {std::cos(angle), std::sin(angle)};
        _sidestepUntil = _diary.seconds + 0.8;
        _lastProgressTime = _diary.seconds;
        // The thumb lifts and comes down again, in case the stick never took the press.
        LetGo();
        // LetGo has just cleared this; left false, the next call would take the walk for a new
        // one.
        _walking = true;
        Steer(_sidestep);
        return;
    }
    NavMeshPath path;
    // The straight line is the fallback when there is no path or all its corners are close by.
    Vec2 direction = Flat(to) - Flat(at);
    if (NavMesh::CalculatePath(at, to, NavMesh::AllAreas, path)) {
        for (const Vec3& corner : path.Corners()) {
            // Corners already reached are passed over: at 0, 0.4 and 5 units, the third gives the
            // direction.
            if (Distance(Flat(corner), Flat(at)) > 0.6F) {
                direction = Flat(corner) - Flat(at);
                break;
            }
        }
    }
    // The stick's up is away from the camera, which looks north.
    Steer(direction);
}

// The margin of 2 keeps a hero who is still in the gateway at 93 in the first area; from 94 on it
// is in the second.
int ScriptedPlayer::Area(const Vec3& at) const {
    return at.z < GateZ[0] + 2 ? 1 : at.z < GateZ[1] + 2 ? 2 : 3;
}

bool ScriptedPlayer::ReadyForBoss(int area) const {
    if (IsDay() || Stats().Hp() < Stats().MaxHp() * 0.9F) {
        return false;
    }
    // After each failed try it grows stronger first.
    return _diary.wins >= _winsAtLastBossTry + 4 * _bossTries[area - 1];
}

// Picks the living enemy with the lowest score, which starts as the distance along the ground.
// With onlyTarget set, area, readiness and score are ignored, and nothing is returned while that
// one is not there.
std::optional<ScriptedPlayer::Target> ScriptedPlayer::Choose() {
    const Vec3 at = Hero()->GetTransform().Position();
    std::optional<Target> best;
    float bestScore = 1e9F;
    for (const auto& spawner : FindComponents<EnemySpawnerBase>()) {
        const auto enemy = spawner->Enemy();
        if (!enemy || !enemy->GetObject().IsActiveInHierarchy() || !enemy->IsAlive()) {
            continue;
        }
        const Vec3 where = enemy->Position();
        const bool boss = enemy->EnemyType() == EnemyType::Boss;
        if (onlyTarget) {
            if (spawner->SpawnerId() == *onlyTarget) {
                return Target{spawner.Get(), where, boss};
            }
            continue;
        }
        if (Area(where) != _area) {
            continue;
        }
        // With the way on open, what is left here waits.
        if (_area <= 2 && _diary.gateOpened[_area - 1] && _fighting != spawner->SpawnerId()) {
            continue;
        }
        if (boss && (!takesOnBosses || !ReadyForBoss(_area))) {
            continue;
        }
        float score = Distance(Flat(where), Flat(at));
        // Large enough to put a boss it is ready for before anything else around. For a chest the
        // bonus is 30: at 40 units it scores 10 and is chosen over an enemy at 15.
        if (boss) {
            score -= 1000;
        }
        if (enemy->EnemyType() == EnemyType::Chest) {
            score -= 30;
        }
        if (score < bestScore) {
            bestScore = score;
            best = Target{spawner.Get(), where, boss};
        }
    }
    return best;
}

// True means that the turn is used up, even when it only waited. Closed windows are dropped first,
// so that the back of the list can be followed as the top one still open.
bool ScriptedPlayer::HandlePopups() {
    std::erase_if(_popups, [](const Handle<Window>& window) { return !window || window->IsBeingDestroyed(); });
    const auto overlay = FindComponent<Telvo::Tutorial::MovementTutorialPresenter>();
    if (_popups.empty() && !(overlay && Shown("Overlay button", nullptr))) {
        _popupSeenAt = -1;
        return false;
    }
    // Starts when the first popup appears and is cleared only when none is left. A popup that
    // opens over another is therefore paced by the one second between taps, not by a new wait of
    // 0.8.
    if (_popupSeenAt < 0) {
        _popupSeenAt = _diary.seconds;
    }
    if (_popups.empty()) {
        // The movement tutorial's overlay, under the story: a tap lets it go.
        if (_diary.seconds - _popupSeenAt > 0.8 && _diary.seconds >= _nextTapAt) {
            TapOn("Overlay button", nullptr);
            _nextTapAt = _diary.seconds + 1;
        }
        return true;
    }
    const Handle<Window> topHandle = _popups.back();
    Window& top = *topHandle;
    if (topHandle.As<Telvo::Meta::WeaponUnlockedPopup>()) {
        return false; // a banner: it goes by itself and leaves the stick free
    }
    // Counts down and closes by itself, so it is not tapped.
    if (topHandle.As<Telvo::Meta::RespawnPopup>()) {
        LetGo();
        return true;
    }
    if (topHandle.As<Telvo::Meta::InventoryPopup>() || topHandle.As<Telvo::Meta::WeaponInfoPopup>()) {
        // While the inventory is being used on purpose, these two belong to HandleInventory.
        // Opened in any other way, they are closed like the rest.
        if (_inventoryStep != 0) {
            return false;
        }
    }
    LetGo();
    if (_diary.seconds - _popupSeenAt < 0.8 || _diary.seconds < _nextTapAt) {
        return true;
    }
    _nextTapAt = _diary.seconds + 1;
    const std::string name = top.GetObject().Name();
    if (name.find("Story") != std::string::npos) {
        _diary.sawTheStory = true;
    }
    if (topHandle.As<Telvo::Meta::ChestOpenedPopup>() && !_diary.chestOpened) {
        _diary.chestOpened = true;
        Note("opened a chest");
    }
    for (const char* button : ClosingButtons) {
        if (Shown(button, &top.GetObject())) {
            TapOn(button, &top.GetObject());
            return true;
        }
    }
    // None of the known buttons is on it, so it is closed with the key instead.
    _harness.Tap(InputControl::Escape);
    return true;
}

// Goes through numbered steps, at most one tap in 0.8 seconds: 1 opens the bag, 2 finds the icon,
// 3 equips, 4 and 5 close up again, and 0 means there is no errand. True keeps Think from doing
// anything else in the meantime.
bool ScriptedPlayer::HandleInventory() {
    // A claw better than the one worn, or a stone that no slot holds while a weaker one does: the inventory.
    if (_inventoryStep == 0) {
        if (_fighting || !_popups.empty()) {
            return false;
        }
        const auto& equipped = Loadout().EquippedWeapons();
        const auto worn = [&](int id) {
            return std::ranges::any_of(equipped, [id](const auto& entry) { return entry.second == id; });
        };
        int clawId = -1;
        for (const auto& [slot, id] : equipped) {
            if (slot == Duskar::Core::Combat::PlayerWeaponSlot::Claw) {
                clawId = id;
            }
        }
        const auto* claw = clawId >= 0 ? Loadout().GetWeaponData(clawId) : nullptr;
        // A fifth stone takes the place of the first stone in the loadout's order.
        const Duskar::Core::Combat::WeaponDataController* givenUp = nullptr;
        int stones = 0;
        for (const auto& [slot, id] : equipped) {
            if (slot != Duskar::Core::Combat::PlayerWeaponSlot::Claw) {
                givenUp = givenUp != nullptr ? givenUp : Loadout().GetWeaponData(id);
                ++stones;
            }
        }
        for (const auto& weapon : Loadout().UnlockedWeapons()) {
            const int id = weapon->WeaponConfig().id;
            // Weapon and level make one key, weapon 7 at level 3 being 703, so each is tried once
            // per level and a level gained gives it another chance. Levels must stay below 100 for
            // the keys to be distinct.
            if (worn(id) || _equipAsked.contains(id * 100 + weapon->Level().Value())) {
                continue;
            }
            const bool isClaw = weapon->WeaponConfig().category == Duskar::Configs::MainCharacterWeaponCategory::Claw;
            // A claw has only to be better than the one worn. A stone is taken while fewer than
            // four are worn; after that it must beat the one given up by more than 5 percent, so
            // against 100 it needs over 105.
            const bool better = isClaw ? claw == nullptr || DamagePerSecond(*weapon) > DamagePerSecond(*claw)
                                       : stones < 4 || givenUp == nullptr ||
                                             DamagePerSecond(*weapon) > DamagePerSecond(*givenUp) * 1.05F;
            if (!better) {
                continue;
            }
            _inventoryWeapon = id;
            // Remembered before the attempt, so an errand that fails is not started over and over.
            _equipAsked.insert(id * 100 + weapon->Level().Value());
            _inventoryStep = 1;
            Note(Format("goes to the inventory for weapon {0}", id));
            break;
        }
        if (_inventoryStep == 0) {
            return false;
        }
    }
    LetGo();
    if (_diary.seconds < _nextTapAt) {
        return true;
    }
    _nextTapAt = _diary.seconds + 0.8;
    if (_inventoryStep != _lastInventoryStep) {
        _lastInventoryStep = _inventoryStep;
        _inventoryStepAt = _diary.seconds;
    } else if (_inventoryStep < 4 && _diary.seconds - _inventoryStepAt > 4) {
        Note(Format("gave up on the inventory at step {0}", _inventoryStep));
        _inventoryStep = 5;
    }
    const auto top = [this]() -> Window* { return _popups.empty() ? nullptr : _popups.back().Get(); };
    // The type cannot be deduced from an argument, as there is none, which is why the calls below
    // spell out operator().
    const auto topIs = [this]<class T>() { return !_popups.empty() && _popups.back().As<T>(); };
    switch (_inventoryStep) {
    case 1: // the HUD's bag
        if (top() == nullptr && Shown("Inventory button", nullptr)) {
            TapOn("Inventory button", nullptr);
            _inventoryStep = 2;
        }
        return true;
    case 2: // the weapon's icon
        if (topIs.template operator()<Telvo::Meta::InventoryPopup>()) {
            for (const auto& icon : FindComponents<Telvo::Meta::WeaponIconPresenter>()) {
                if (icon->WeaponId() == _inventoryWeapon && icon->GetObject().IsActiveInHierarchy() &&
                    icon->GetObject().GetComponent<RectTransform>() != nullptr) {
                    LetGo();
                    const auto& rect = *icon->GetObject().GetComponent<RectTransform>();
                    const Vec2 point(icon->GetTransform().LocalToWorld() * Vec4(rect.LocalRect().Center(), 0, 1));
                    // An icon below or above the list's window: the list is dragged, as a thumb drags it.
                    SceneObject* list = Find("Weapons", &top()->GetObject());
                    if (list != nullptr) {
                        const auto& frame = *list->GetComponent<RectTransform>();
                        const Mat4 toScreen = list->GetTransform().LocalToWorld();
                        const Vec2 low(toScreen * Vec4(frame.LocalRect().min, 0, 1));
                        const Vec2 high(toScreen * Vec4(frame.LocalRect().max, 0, 1));
                        const Vec2 middle = (low + high) * 0.5F;
                        // An icon must lie at least 50 inside the edges. With the lower edge at
                        // 100 and the icon at 120, below is 30 and the drag is 50 upward; no drag
                        // goes further than 150, so a distant icon takes several.
                        const float below = (low.y + 50) - point.y;
                        const float above = point.y - (high.y - 50);
                        if (below > 0 || above > 0) {
                            const float by = std::clamp(below > 0 ? below + 20 : -(above + 20), -150.0F, 150.0F);
                            _harness.Post(PointerMoved{middle});
                            _harness.Post(ControlChanged{InputControl::Press, true});
                            // Spread over frames, with one more before the release, so that the
                            // game sees a thumb moving and not a jump.
                            for (int step = 1; step <= 6; ++step) {
                                _harness.Step();
                                _harness.Post(PointerMoved{middle + Vec2(0, by * static_cast<float>(step) / 6)});
                            }
                            _harness.Step();
                            _harness.Post(ControlChanged{InputControl::Press, false});
                            // These seven steps did not go through Frame, so their time is added
                            // here. The step's own clock restarts as well, since dragging is
                            // progress.
                            _diary.seconds += 7.0 / 60;
                            _inventoryStepAt = _diary.seconds;
                            // Stays at step 2, so the next turn measures again where the icon has
                            // come to lie.
                            return true;
                        }
                    }
                    Note(Format("taps the icon of weapon {0} at {1}, {2}", _inventoryWeapon, point.x, point.y));
                    _harness.Tap(point);
                    _inventoryStep = 3;
                    return true;
                }
            }
            // The list is open but has no such icon, so there is nothing to wait for.
            _inventoryStep = 5;
        }
        return true;
    case 3: // equip
        if (topIs.template operator()<Telvo::Meta::WeaponInfoPopup>() && Shown("Equip button", &top()->GetObject())) {
            TapOn("Equip button", &top()->GetObject());
            _inventoryStep = 4;
        }
        return true;
    case 4:
    case 5: // close what is open, the detail page first
        if (top() != nullptr) {
            if (Shown("Close button", &top()->GetObject())) {
                TapOn("Close button", &top()->GetObject());
            } else {
                _harness.Tap(InputControl::Escape);
            }
            return true;
        }
        // Reached once all popups are closed. Only step 4 can report success, and only if the
        // loadout really holds the weapon.
        if (_inventoryStep == 4 && std::ranges::any_of(Loadout().EquippedWeapons(), [this](const auto& entry) {
                return entry.second == _inventoryWeapon;
            })) {
            _diary.equippedThroughTheInventory = true;
            Note(Format("equipped weapon {0}", _inventoryWeapon));
        }
        _inventoryStep = 0;
        return false;
    default:
        _inventoryStep = 0;
        return false;
    }
}

// Popups and the inventory come before the check for control, because they have to be dealt with
// even while the hero cannot move.
void ScriptedPlayer::Think() {
    auto* hero = Hero();
    if (hero == nullptr || !hero->GetObject().IsActiveInHierarchy()) {
        LetGo();
        return;
    }
    if (HandlePopups()) {
        return;
    }
    if (HandleInventory()) {
        return;
    }
    if (!Stats().IsAlive() || !hero->movementController->CanMove) {
        LetGo();
        return;
    }
    const Vec3 at = hero->GetTransform().Position();
    // Never goes back: a hero put down behind an earlier gate still belongs to the furthest area
    // it has reached and heads there again.
    _area = std::max(_area, Area(at));
    const float hp = Stats().Hp() / Stats().MaxHp();

    // Hurt: back to the nearest pool, and stay in it until whole.
    const float fleeAt = _fightingBoss ? 0.2F : 0.35F;
    if (retreats && hp < fleeAt && !_retreating) {
        _retreating = true;
        if (_fightingBoss) {
            // Running from a boss counts as a failed try, and the wins it needs before the next
            // one are counted from here.
            ++_bossTries[_area - 1];
            _winsAtLastBossTry = _diary.wins;
        }
        Note(Format("retreats to the pool at {0} hit points", Stats().Hp()));
        _fighting.reset();
        _fightingBoss = false;
    }
    if (_retreating) {
        const Vec3 pool = Pools[_area - 1];
        // Wider than the 0.8 at which Walk would stop, so the hero is taken to be in the pool
        // before the walk has quite ended.
        if (Distance(Flat(at), Flat(pool)) < 1.2F) {
            LetGo();
            if (_hpBeforePool < 0) {
                _hpBeforePool = Stats().Hp();
            }
            if (Stats().Hp() >= Stats().MaxHp() * 0.99F) {
                // Only a real gain counts as healing; a hero who arrives almost whole proves
                // nothing about the pool.
                if (Stats().Hp() > _hpBeforePool + 1 && !_diary.healedInAPool) {
                    _diary.healedInAPool = true;
                    Note("healed in a pool");
                }
                _retreating = false;
                _hpBeforePool = -1;
            }
        } else {
            Walk(pool, 0.8F);
        }
        return;
    }

    // By night, the blood trail leads to the prey.
    const auto hunt = FindComponent<Telvo::Gameplay::BloodHuntEffectPresenter>();
    if (!onlyTarget && hunt && hunt->IsHunting() && !hunt->PathPoints().empty()) {
        const auto controller = FindComponent<Telvo::Gameplay::BloodHuntController>();
        if (!_huntSeen) {
            _huntSeen = true;
            _huntPrey = controller ? controller->ChosenEnemyId() : 0;
            Note(Format("follows the blood trail to {0}", _huntPrey));
        }
        Vec3 next = hunt->PathPoints().back();
        // The first point more than 2.5 away is the next one, or else the trail's end. Within 2 of
        // the end the trail is left, and the choice of a target below takes over.
        for (const Vec3& point : hunt->PathPoints()) {
            if (Distance(Flat(point), Flat(at)) > 2.5F) {
                next = point;
                break;
            }
        }
        if (Distance(Flat(hunt->PathPoints().back()), Flat(at)) > 2) {
            Walk(next, 0.5F);
            return;
        }
    } else if (_huntSeen) {
        _huntSeen = false;
        const auto& states = ServiceLocator::Find<Duskar::Core::Combat::EnemiesStateManagerService>();
        // Credited only if the prey is dead while it is still night; a trail that ended with the
        // morning does not count. Prey 0 means that none was known.
        if (_huntPrey != 0 && !states.IsAlive(_huntPrey) && !IsDay()) {
            _diary.followedABloodHunt = true;
            Note("the blood hunt's prey fell");
        }
    }

    const std::optional<Target> target = Choose();
    if (target) {
        _fighting = target->spawner->SpawnerId();
        if (target->boss && !_fightingBoss) {
            _fightingBoss = true;
            // The wins at the start of the try, which ReadyForBoss uses if the hero dies in it.
            _winsAtLastBossTry = _diary.wins;
            Note(Format("takes on boss {0} by {1}: {2} hit points against its {3}", *_fighting,
                        IsDay() ? "day" : "night", Stats().Hp(), target->spawner->Enemy()->MaxHp()));
        }
        // No attack is posted anywhere: for this player, fighting means staying within 1.8 of the
        // target.
        Walk(target->where, 1.8F);
        return;
    }
    _fighting.reset();
    _fightingBoss = false;

    // Nothing left to fight here: on through the open gate, or on to the night.
    if (_area <= 2 && _diary.gateOpened[_area - 1]) {
        Walk(Beyond[_area - 1], 1);
        if (Distance(Flat(at), Flat(Beyond[_area - 1])) < 2) {
            ++_area;
        }
        return;
    }
    const Vec3 rest = Pools[_area - 1];
    Walk(rest, 1.5F);
    // Skips only when it is standing by the pool, and at most once a second.
    if (Distance(Flat(at), Flat(rest)) < 2 && _diary.seconds >= _nextSkipAt && Shown("Skip button", nullptr)) {
        TapOn("Skip button", nullptr);
        _nextSkipAt = _diary.seconds + 1;
    }
}

} // namespace Testing
