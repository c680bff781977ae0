#pragma once

#include "Engine/Rendering/TrailRenderer.h"
#include "Scripts/Models/DamageType.h"

namespace Duskar::Core::Combat {

/// The trail that a thrown stone drags behind it, in the colour of the stone's damage type.
class FloatingStoneTrailPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<FloatingStoneTrailPresenter>& fields) {
        fields.Add("trailRenderer", &FloatingStoneTrailPresenter::trailRenderer);
    }

    /// Fades from nine tenths to nothing along its length.
    void Setup(Configs::DamageType damageType);

private:
    Engine::Handle<Engine::TrailRenderer> trailRenderer;
};

} // namespace Duskar::Core::Combat
