#pragma once

#include "Scripts/Core/Combat/Orbits/StonePlaceholderOrbit.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"

namespace Telvo::Project::Base {
class WeaponLoadoutService;
}

namespace Duskar::Core::Combat {

/// Spreads the equipped stones evenly around the ring of the active body, whenever the loadout or the phase changes.
class StonePlaceholderOrbitController final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<StonePlaceholderOrbitController>& fields) {
        fields.Add("stonesOrbit", &StonePlaceholderOrbitController::stonesOrbit);
    }

private:
    void SetupStoneOrbits();
    void OnStart() override;

    std::vector<Telvo::Gameplay::ThingProvider<Engine::Handle<StonePlaceholderOrbit>>> stonesOrbit;
    Telvo::Project::Base::WeaponLoadoutService* _weaponLoadoutService = nullptr;
};

} // namespace Duskar::Core::Combat
