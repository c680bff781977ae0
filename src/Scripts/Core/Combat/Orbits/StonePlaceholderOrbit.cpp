/*
 * Moves its own transform around the centre each frame, from an angle that grows with frame time
 * and a bob that follows the clock. The starting angle comes from outside through SetAngleOffset.
 */
#include "Scripts/Core/Combat/Orbits/StonePlaceholderOrbit.h"

#include "Engine/Core/Time.h"

namespace Duskar::Core::Combat {

void StonePlaceholderOrbit::DeclareFields(Engine::Fields<StonePlaceholderOrbit>& fields) {
    fields.Add("slot", &StonePlaceholderOrbit::slot)
        .Add("center", &StonePlaceholderOrbit::center)
        .Add("radius", &StonePlaceholderOrbit::radius)
        .Add("orbitSpeed", &StonePlaceholderOrbit::orbitSpeed)
        .Add("bobAmount", &StonePlaceholderOrbit::bobAmount)
        .Add("bobSpeed", &StonePlaceholderOrbit::bobSpeed);
}

void StonePlaceholderOrbit::SetAngleOffset(float angleOffset) {
    _angleOffsetDegrees = angleOffset;
    _angle = angleOffset;
}

void StonePlaceholderOrbit::OnUpdate() {
    // The angle advances even without a centre. At 20 degrees a second a full turn takes 18
    // seconds.
    _angle += orbitSpeed * Engine::Time::Delta();
    if (!center) {
        return;
    }
    const Engine::Vec3 c = center->Position();
    const float a = Engine::Radians(_angle);
    const auto t = static_cast<float>(Engine::Time::Now());
    // The bob's phase uses the fixed offset, not the moving angle, so its pace depends on bobSpeed
    // alone.
    GetTransform().SetPosition({c.x + radius * std::cos(a),
                                c.y + bobAmount * std::sin(t * bobSpeed + Engine::Radians(_angleOffsetDegrees)),
                                c.z + radius * std::sin(a)});
}

} // namespace Duskar::Core::Combat
