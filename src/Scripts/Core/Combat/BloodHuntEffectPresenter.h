#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Scripts/Core/Combat/BloodTrailMesh.h"

#include <array>
#include <functional>

namespace Duskar::Core::Combat {
class AttackerEnemyPresenter;
}

namespace Telvo::Gameplay {

/// Draws the blood hunt's trail from the hero's feet to its prey's: twice a second it takes the way between them on
/// the navigation mesh, lays 32 points along it, each set on the ground, and every frame it eases the drawn points
/// toward those, so the ribbon flows after the hero instead of jumping.
///
/// A prey that is gone (its scene unloaded) stops the updates at the next one, and the trail stays where it was until
/// the hunt is called off. A way that can't be found leaves the trail standing until one can.
class BloodHuntEffectPresenter final : public Engine::Component {
public:
    static constexpr int MaxPoints = 32;

    static void DeclareFields(Engine::Fields<BloodHuntEffectPresenter>& fields);

    /// Shows the trail and keeps it on this enemy. The points drawn for an earlier prey are where it starts from.
    void MarkToDeath(Duskar::Core::Combat::AttackerEnemyPresenter& targetEnemy);
    /// Hides the trail and stops it.
    void DisableHuntEffect();

    /// `count` points spread evenly along the corners, each set on the ground below it along its normal when a ray
    /// down finds the terrain. One corner, or corners that all but coincide, give `count` copies of the first.
    void SampleFixedCountPath(std::span<const Engine::Vec3> corners, int count,
                              std::vector<Engine::Vec3>& output) const;

    bool IsHunting() const { return _isEnabled; }
    const std::vector<Engine::Vec3>& PathPoints() const { return _pathPoints; }

    /// The names of the layers that the ground rays hit.
    std::vector<std::string> terrainMask;
    /// Seconds in which a drawn point catches up with a new way.
    float smoothTime = 5;

    /// Works out the layer mask; an unknown layer is a fault of the content.
    void OnAfterLoad();

private:
    static constexpr float UpdateInterval = 0.5f;

    void OnStart() override;
    void OnUpdate() override;
    void UpdatePath();

    Engine::Handle<BloodTrailMesh> bloodTrailMesh;

    std::uint32_t _terrainLayers = 0;
    std::array<Engine::Vec3, MaxPoints> _velocities{};
    std::vector<Engine::Vec3> _pathPoints;
    std::vector<Engine::Vec3> _displayPoints;
    std::function<Engine::Vec3()> _playerFeetPosAccessor;
    std::function<Engine::Vec3()> _enemyFeetPosAccessor;
    std::function<bool()> _validationCheck;
    Engine::NavMeshPath _meshPath;
    float _updateNavemeshTimer = 0;
    bool _isEnabled = false;
};

} // namespace Telvo::Gameplay
