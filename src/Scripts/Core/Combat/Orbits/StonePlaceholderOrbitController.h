#pragma once

#include "Scripts/Core/Combat/Orbits/StonePlaceholderOrbit.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"

namespace Duskar::Core::Combat {

/// Spreads the equipped stones evenly around the ring of the active body, whenever the loadout or the phase changes.
class StonePlaceholderOrbitController final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<StonePlaceholderOrbitController>& fields) {
        fields.Add("stonesOrbit", &StonePlaceholderOrbitController::stonesOrbit);
    }

    void SetupStoneOrbits();

private:
    void OnStart() override;

    std::vector<Telvo::Gameplay::ThingProvider<Engine::Handle<StonePlaceholderOrbit>>> stonesOrbit;
};

} // namespace Duskar::Core::Combat
