#pragma once

#include "Desktop/Rendering/MeshBatches.h"

namespace Desktop {

/// Draws the sun's shadows as a picture of the ground.
///
/// Every caster is flattened along the sun's rays onto height 0. Red says whether a point is covered, and green how
/// high the cover reaches, which tells a tree's top from its foot. Unlike a depth map it can be blurred, so one
/// sample for each pixel gives soft shadows, which is all that software GL can afford.
class ShadowPass {
public:
    /// The height that a green of 1 stands for.
    static constexpr float TallestCaster = 16;

    ShadowPass();

    void Draw(const Engine::DrawList& list, MeshBatches& batches, float windPhase);

    GLuint Picture() const { return _soft.Picture(); }
    /// Takes X and Z on the ground to the picture: times the first two, plus the last two.
    const Engine::Vec4& GroundToPicture() const { return _groundToPicture; }

private:
    Gl::Program _flatten;
    Gl::Program _blur;
    Gl::Target _sharp;
    Gl::Target _soft;
    Engine::Vec4 _groundToPicture;
};

} // namespace Desktop
