/*
 * Turns a marked enemy into a moving line of points and hands it to the ribbon mesh. `MarkToDeath`
 * stores two closures over the prey and switches the per-frame update on; the update has
 * `UpdatePath` refill `_pathPoints` now and then, eases `_displayPoints` toward them and rebuilds
 * the mesh from the eased ones. The layer mask from `OnAfterLoad` and the hero accessor from
 * `OnStart` must be in place before the first path is taken.
 */
#include "Scripts/Core/Combat/BloodHuntEffectPresenter.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Combat/AttackerEnemyPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"

#include <algorithm>

namespace Telvo::Gameplay {

using Engine::Vec3;

namespace {

/// How high above a point the ground ray starts, and how far down it looks.
constexpr float RayHeight = 5;
// Starting 5 above the point, a ray of 20 finds ground down to 15 below it.
constexpr float RayLength = 20;

} // namespace

void BloodHuntEffectPresenter::DeclareFields(Engine::Fields<BloodHuntEffectPresenter>& fields) {
    fields.Add("bloodTrailMesh", &BloodHuntEffectPresenter::bloodTrailMesh)
        .Add("terrainMask", &BloodHuntEffectPresenter::terrainMask)
        .Add("smoothTime", &BloodHuntEffectPresenter::smoothTime);
}

void BloodHuntEffectPresenter::OnAfterLoad() {
    _terrainLayers = 0;
    for (const std::string& layer : terrainMask) {
        _terrainLayers |= Engine::Physics::LayerMask(layer);
    }
}

void BloodHuntEffectPresenter::OnStart() {
    const auto hero = Engine::FindComponent<PlayerCharacterPresenter>(Engine::Inactive::Include);
    // Captures the movement component, not a position, so each path starts from where the hero
    // stands by then.
    _playerFeetPosAccessor = [movement = hero->movementController] { return movement->FeetPos(); };
    _meshPath = {};
}

void BloodHuntEffectPresenter::MarkToDeath(Duskar::Core::Combat::AttackerEnemyPresenter& targetEnemy) {
    const Engine::Handle<Duskar::Core::Combat::AttackerEnemyPresenter> prey = targetEnemy;
    _validationCheck = [prey] { return static_cast<bool>(prey); };
    bloodTrailMesh->GetObject().SetActive(true);
    _enemyFeetPosAccessor = [prey] { return prey->FeetPos(); };
    _isEnabled = true;
}

void BloodHuntEffectPresenter::DisableHuntEffect() {
    bloodTrailMesh->GetObject().SetActive(false);
    _isEnabled = false;
}

void BloodHuntEffectPresenter::OnUpdate() {
    if (!_isEnabled) {
        return;
    }
    if (!_enemyFeetPosAccessor) {
        _isEnabled = false;
        return;
    }
    const float deltaTime = Engine::Time::Delta();
    _updateNavemeshTimer += deltaTime;
    if (_updateNavemeshTimer >= UpdateInterval) {
        // Starts again from 0 and drops the excess: with frames of 0.3 s the path is taken at 0.6
        // s, and the next wait is a full interval.
        _updateNavemeshTimer = 0;
        UpdatePath();
        if (!_isEnabled) {
            return;
        }
    }
    // A new point begins on its target, so a first trail appears in place. This also keeps
    // `_displayPoints` at least as long as `_pathPoints`, which the loop below relies on.
    while (_displayPoints.size() < _pathPoints.size()) {
        _displayPoints.push_back(_pathPoints[_displayPoints.size()]);
    }
    // A shorter way leaves the points beyond it where they were.
    for (std::size_t i = 0; i < _pathPoints.size(); ++i) {
        // The velocities must persist between frames for the easing. There are `MaxPoints` of
        // them, so `UpdatePath` must not ask for more points than that.
        _displayPoints[i] =
            Engine::SmoothDamp(_displayPoints[i], _pathPoints[i], _velocities.at(i), smoothTime, deltaTime);
    }
    bloodTrailMesh->SetPathAndRebuildMesh(_displayPoints);
}

void BloodHuntEffectPresenter::UpdatePath() {
    // Must come before the accessors are called, since the enemy's one goes through the handle
    // tested here.
    if (!_validationCheck || !_validationCheck()) {
        Engine::Log::Info("[blooooooooooo]: deactivating blood hunt effect");
        _isEnabled = false;
        return;
    }
    // Keeps the corners of the last way from passing for this one.
    _meshPath.ClearCorners();
    Engine::NavMesh::CalculatePath(_playerFeetPosAccessor(), _enemyFeetPosAccessor(), Engine::NavMesh::AllAreas,
                                   _meshPath);
    SampleFixedCountPath(_meshPath.Corners(), MaxPoints, _pathPoints);
}

// Walks the corners once, since the targets only grow. Corners at 0, 4 and 10 on a line with a
// count of 6 give a step of 2: target 4 ends the first segment, and target 6 lies a third of the
// way into the second.
void BloodHuntEffectPresenter::SampleFixedCountPath(std::span<const Vec3> corners, int count,
                                                    std::vector<Vec3>& output) const {
    output.clear();
    if (corners.empty() || count < 1) {
        return;
    }
    const auto copies = static_cast<std::size_t>(count);
    if (corners.size() == 1) {
        output.assign(copies, corners.front());
        return;
    }
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        total += Engine::Distance(corners[i - 1], corners[i]);
    }
    if (total < 0.001f) {
        output.assign(copies, corners.front());
        return;
    }
    const float step = count > 1 ? total / static_cast<float>(count - 1) : 0;
    // At least two corners are left here, so this can't wrap below 0. It stops the walk at the
    // final segment when rounding puts the last target slightly past the end.
    const std::size_t lastSegment = corners.size() - 2;
    std::size_t segment = 0;
    float segmentStart = 0;
    for (int i = 0; i < count; ++i) {
        const float target = step * static_cast<float>(i);
        float segmentLength = Engine::Distance(corners[segment], corners[segment + 1]);
        while (segmentStart + segmentLength < target && segment < lastSegment) {
            segmentStart += segmentLength;
            ++segment;
            segmentLength = Engine::Distance(corners[segment], corners[segment + 1]);
        }
        const float t = segmentLength <= 0.001f ? 0 : std::clamp((target - segmentStart) / segmentLength, 0.0f, 1.0f);
        Vec3 point = Engine::Lerp(corners[segment], corners[segment + 1], t);
        Engine::Physics::RaycastHit hit;
        if (Engine::Physics::Raycast(point + Engine::Up * RayHeight, -Engine::Up, RayLength, _terrainLayers, hit)) {
            // Lifts the point one unit off the ground along the normal; without a hit it stays on
            // the line between the corners.
            point = hit.point + hit.normal;
        }
        output.push_back(point);
    }
}

} // namespace Telvo::Gameplay
