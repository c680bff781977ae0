#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Combat/PlayerWeaponSlot.h"

namespace Duskar::Core::Combat {

/// The place that one floating stone follows: a point that circles a centre on a level ring and bobs gently. Its
/// offset on the ring is also the phase of its bob, so stones spread around the ring bob out of step.
class StonePlaceholderOrbit final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<StonePlaceholderOrbit>& fields);

    /// Jumps to the new place on the ring.
    void SetAngleOffset(float angleOffset);

    PlayerWeaponSlot slot = PlayerWeaponSlot::Right;

private:
    void OnUpdate() override;

    Engine::Handle<Engine::Transform> center;
    float radius = 0.6F;
    /// Degrees a second.
    float orbitSpeed = 20;
    float bobAmount = 0.15F;
    /// Radians a second.
    float bobSpeed = 1;

    float _angleOffsetDegrees = 0;
    float _angle = 0;
};

} // namespace Duskar::Core::Combat
