#pragma once

#include "Engine/Json/JsonReader.h"

namespace Engine {

class ContentLibrary;
class SceneObject;

/// Looks up the references in the fields of one asset or one scene object.
///
/// "@Name" is the nearest object of that name: the search covers the referring object and all below it, then widens
/// to its parent, and so on. "@Name/Child" goes on from there, and "@" alone is the referring object.
class ContentReferences final : public ReferenceResolver {
public:
    /// `origin` is null for an asset.
    ContentReferences(ContentLibrary& library, SceneObject* origin) : _library(library), _origin(origin) {}

    Object& Resolve(const JsonReader& reference, const ObjectType& wanted) const override;

private:
    Object& LoadFile(const JsonReader& reference) const;
    SceneObject& FindNearest(const JsonReader& reference, std::string_view path) const;

    ContentLibrary& _library;
    SceneObject* _origin;
};

/// The object itself when it is of the wanted type; for a scene object, else its transform or first such component.
Object* FindAspect(Object& object, const ObjectType& wanted);

} // namespace Engine
