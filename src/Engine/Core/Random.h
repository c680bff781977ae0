#pragma once

#include "Engine/Device/RandomSource.h"
#include "Engine/Math/Vectors.h"

/// Uniform draws from the device's random numbers, or from a source of the caller's own.
namespace Engine::Random {

RandomSource& Shared();

/// In [0, 1]; both ends can come up.
float Value(RandomSource& source = Shared());
/// In [min, max].
float Range(float min, float max, RandomSource& source = Shared());
/// In [min, end); `min` when the range is empty.
int Range(int min, int end, RandomSource& source = Shared());
Vec2 InsideUnitCircle(RandomSource& source = Shared());
Vec3 InsideUnitSphere(RandomSource& source = Shared());

} // namespace Engine::Random
