#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

namespace Duskar::Core::Map {

/// A healing pool: while the hero stands in its trigger with hit points missing, it heals a share of the hero's
/// maximum in small steps, one every `StepDuration` of physics time. Anything else in the pool is ignored.
///
/// The gathered time lives with the pool, not with a visit: it stands still at full health, carries over to the next
/// visit, and drops what is left over a step. It is counted in the engine's whole nanoseconds, because five physics
/// steps summed in single precision fall just short of a tenth of a second and would slow the pool by a sixth.
class HpPoolPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HpPoolPresenter>& fields);

    static constexpr Engine::Duration StepDuration = std::chrono::milliseconds(100);

    /// The share of the hero's maximum hit points that one step heals.
    float healUpPercentage = 0.005F;

private:
    void OnTriggerStay(Engine::Collider& other) override;

    Engine::Duration _timer{};
};

} // namespace Duskar::Core::Map
