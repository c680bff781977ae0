#pragma once

#include "Engine/Device/RandomSource.h"
#include "Engine/Math/Vectors.h"

// Randomness that is a function of place: the same for the same arguments, on every launch.
namespace Engine {

/// A stream of its own for each cell of a grid.
SeededRandom RandomAt(int x, int y, int seed);

/// Smooth, from 0 to 1, with features about one unit across.
float SmoothNoise(const Vec2& point, int seed);

} // namespace Engine
