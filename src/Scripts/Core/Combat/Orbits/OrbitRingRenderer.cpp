/*
 * Draws a closed, rippling circle by rewriting the points of a line every frame. The loadout
 * service decides only whether the line and the optional particle are shown: both equip events
 * lead to a fresh count of the stones. The points keep moving while the line is hidden, so it
 * reappears in step with the clock.
 */
#include "Scripts/Core/Combat/Orbits/OrbitRingRenderer.h"

#include "Engine/Core/Time.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"

namespace Duskar::Core::Combat {

using Telvo::Project::Base::WeaponLoadoutService;

void OrbitRingRenderer::DeclareFields(Engine::Fields<OrbitRingRenderer>& fields) {
    fields.Add("line", &OrbitRingRenderer::line)
        .Add("particle", &OrbitRingRenderer::particle)
        .Add("radius", &OrbitRingRenderer::radius)
        .Add("segments", &OrbitRingRenderer::segments)
        .Add("center", &OrbitRingRenderer::center)
        .Add("waveCount", &OrbitRingRenderer::waveCount)
        .Add("bobAmount", &OrbitRingRenderer::bobAmount)
        .Add("waveSpeed", &OrbitRingRenderer::waveSpeed);
}

void OrbitRingRenderer::OnStart() {
    // The last point lies one step short of a full turn, so the loop is what closes the circle.
    line->SetLoop(true);
    line->SetUseWorldSpace(false);
    // The count must be set before the points are placed, since they are written by index.
    line->SetPositionCount(segments);
    PlacePoints(0);
    _weaponLoadoutService = &ServiceLocator::Find<WeaponLoadoutService>();
    _weaponLoadoutService->WeaponEquipped.Subscribe(*this, [this](int) { UpdateVisibility(); });
    _weaponLoadoutService->WeaponUnEquipped.Subscribe(*this, [this](int) { UpdateVisibility(); });
    // The events tell only of later changes, so stones equipped before the start are counted here.
    UpdateVisibility();
}

void OrbitRingRenderer::OnUpdate() {
    PlacePoints(static_cast<float>(Engine::Time::Now()));
}

void OrbitRingRenderer::UpdateVisibility() {
    int stones = 0;
    for (const auto& [slot, weaponId] : _weaponLoadoutService->EquippedWeapons()) {
        stones += slot != PlayerWeaponSlot::Claw ? 1 : 0;
    }
    line->SetEnabled(stones > 0);
    if (particle) {
        particle->SetActive(stones > 0);
    }
}

void OrbitRingRenderer::PlacePoints(float time) {
    for (int i = 0; i < segments; ++i) {
        // With 64 segments, point 16 is a quarter turn, which at radius 0.6 gives x = 0 and y =
        // 0.6.
        const float a = static_cast<float>(i) / static_cast<float>(segments) * (2 * Engine::Pi);
        // A whole waveCount makes the ripple meet itself where the circle closes.
        line->SetPosition(i, {radius * std::cos(a), radius * std::sin(a),
                              bobAmount * std::sin(a * static_cast<float>(waveCount) + time * waveSpeed)});
    }
}

} // namespace Duskar::Core::Combat
