#pragma once

#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Telvo::Project::Base {
class WeaponLoadoutService;
}

namespace Duskar::Core::Combat {

/// The waving ring around the hero that shows while at least one stone is equipped. The ring lies in the line's local
/// x-y plane and waves along its z axis; the line object's authored rotation lays it flat.
class OrbitRingRenderer final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<OrbitRingRenderer>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateVisibility();
    void PlacePoints(float time);

    Engine::Handle<Engine::LineRenderer> line;
    Engine::Handle<Engine::SceneObject> particle;
    float radius = 0.6F;
    int segments = 64;
    /// Not used by the ring.
    Engine::Handle<Engine::Transform> center;
    int waveCount = 4;
    float bobAmount = 0.15F;
    /// Radians a second.
    float waveSpeed = 1;
    Telvo::Project::Base::WeaponLoadoutService* _weaponLoadoutService = nullptr;
};

} // namespace Duskar::Core::Combat
