#pragma once

#include "Engine/Content/Sprite.h"

namespace Engine {

enum class Shading {
    Lit,
    /// Shows its colours as they are.
    Unlit,
    /// Lit, and turning to `pathColor` where the vertex alpha falls below a half. The texture's channels are not
    /// colours: red frays the edge of the path, green is the pattern of the grass and blue that of the path.
    Ground,
};

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh is drawn. Every renderer has one of its own, so changing it affects no other.
class Material : public Object {
public:
    /// For reaching a property by name: "_EmissionColor" or "_UseEmission". Throws for any other.
    static int PropertyId(std::string_view name);

    static void DeclareFields(Fields<Material>& fields);

    /// Only a lit material has the emission properties. Reading one that it lacks gives black.
    bool HasProperty(int propertyId) const;
    Color GetColor(int propertyId) const;
    void SetColor(int propertyId, const Color& value);
    void SetFloat(int propertyId, float value);
    /// "_EMISSION" is the one keyword.
    void EnableKeyword(std::string_view keyword);

    /// What it adds to the light that it reflects: black unless the keyword and "_UseEmission" are both on.
    Color Emission() const { return _emits && _usesEmission ? _emissionColor : Colors::Black; }

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// Multiplies the colours of the vertices and of the texture.
    Color color;
    Color pathColor;
    /// It repeats.
    Handle<Sprite> texture;
    Vec2 tiling{1};
    /// How far the texture moves each second, in its own size.
    Vec2 scroll;
    /// How far the wind bends it, in metres for each metre of its height.
    float sway = 0;
    /// Only what is opaque does.
    bool castsShadow = true;

private:
    Color _emissionColor = Colors::Black;
    bool _emits = false;
    bool _usesEmission = true;
};

} // namespace Engine
