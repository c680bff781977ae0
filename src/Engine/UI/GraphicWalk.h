#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Rotations.h"

#include <functional>

namespace Engine {

class Graphic;

/// Where and how a graphic shows, given its canvas and all the groups and clips above it.
struct GraphicPlace {
    /// In the graphic's own space.
    Rect rect;
    Mat4 localToClip;
    /// In pixels from the bottom left.
    Rect clip;
    float alpha = 1;
    bool interactable = true;
    /// Never in the world.
    bool blocksRaycasts = true;
};

/// Visits every live graphic from back to front: the one order for both drawing and touching.
/// `visit` must not change the hierarchy.
void WalkGraphics(const std::function<void(Graphic&, const GraphicPlace&)>& visit);

} // namespace Engine
