/*
 * Gives access to a material's emission through numeric ids looked up by name. Unknown names and
 * keywords throw, but colour calls with an id that does not apply are quiet: reading gives black
 * and writing changes nothing.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Core/Format.h"

namespace Engine {
namespace {

// Unscoped, so that the values convert to the plain int ids that callers hold.
enum Property { EmissionColor, UseEmission };

} // namespace

int Material::PropertyId(std::string_view name) {
    if (name != "_EmissionColor" && name != "_UseEmission") {
        throw std::invalid_argument(Format("no material has the property '{}'", name));
    }
    return name == "_EmissionColor" ? EmissionColor : UseEmission;
}

void Material::DeclareFields(Fields<Material>& fields) {
    fields.Add("shading", &Material::shading)
        .Add("blend", &Material::blend)
        .Add("color", &Material::color)
        .Add("pathColor", &Material::pathColor)
        .Add("texture", &Material::texture)
        .Add("tiling", &Material::tiling)
        .Add("scroll", &Material::scroll)
        .Add("sway", &Material::sway)
        .Add("castsShadow", &Material::castsShadow)
        .Add("emits", &Material::_emits)
        .Add("emissionColor", &Material::_emissionColor);
}

bool Material::HasProperty(int propertyId) const {
    // Depends on the shading at the time of the call, so the same id can stop applying when the
    // shading changes.
    return shading == Shading::Lit && (propertyId == EmissionColor || propertyId == UseEmission);
}

Color Material::GetColor(int propertyId) const {
    return propertyId == EmissionColor && HasProperty(propertyId) ? _emissionColor : Colors::Black;
}

void Material::SetColor(int propertyId, const Color& value) {
    if (propertyId == EmissionColor && HasProperty(propertyId)) {
        _emissionColor = value;
    }
}

void Material::SetFloat(int propertyId, float value) {
    // Acts as a switch: 0.5 turns it on, 0 or less turns it off, and other ids are ignored.
    if (propertyId == UseEmission) {
        _usesEmission = value > 0;
    }
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keyword != "_EMISSION") {
        throw std::invalid_argument(Format("no material has the keyword '{}'", keyword));
    }
    _emits = true;
}

} // namespace Engine
