/*
 * Hands a mesh to the draw list with the renderer's own material and the object's world matrix,
 * and submits nothing while the mesh handle is empty.
 */
#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Draws one mesh at its object's place.
class MeshRenderer final : public Renderer {
public:
    static void DeclareFields(Fields<MeshRenderer>& fields) {
        fields.Inherit<Renderer>().Add("mesh", &MeshRenderer::mesh);
    }

    void Submit(DrawList& list) override {
        if (mesh) {
            list.Add(*mesh, material, GetTransform().LocalToWorld());
        }
    }

    Handle<Mesh> mesh;
};

} // namespace Engine
