#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Listed.h"

namespace Engine {

class DrawList;

/// Something that is drawn in the world while it is live.
class Renderer : public Listed<Renderer> {
public:
    static void DeclareFields(Fields<Renderer>& fields) { fields.Add("material", &Renderer::material); }

    /// Called once for each picture, and never without a window.
    virtual void Submit(DrawList& list) = 0;

    Material material;
};

} // namespace Engine
