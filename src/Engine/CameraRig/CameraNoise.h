#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Makes the shot on the same object tremble.
class CameraNoise final : public Component {
public:
    static void DeclareFields(Fields<CameraNoise>& fields);

    /// For the director: moves on by one frame, and gives the turn to add to the shot.
    Quat Advance();

    float amplitudeGain = 0;
    float frequencyGain = 0;

private:
    /// At gains of 1: the farthest turn about each axis in degrees, and the swings a second.
    Vec3 amplitude{0.7f, 0.7f, 0.5f};
    float frequency = 14;

    float _phase = 0;
};

} // namespace Engine
