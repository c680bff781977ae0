#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

#include <typeinfo>

namespace Engine {

/// A class of `Object` as a value, for asking "is it one of these?" through a function that can't be a template.
class ObjectType {
public:
    template <class T>
    static ObjectType Of() {
        return {TypeName<T>(), typeid(T),
                [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }

    std::string_view Name() const { return _name; }
    /// Whether the object is of this class or of one derived from it.
    bool Includes(const Object& object) const { return _includes(object); }
    bool IsExactly(const Object& object) const { return typeid(object) == *_info; }

private:
    using Test = bool (*)(const Object&);

    ObjectType(std::string_view name, const std::type_info& info, Test includes)
        : _name(name), _info(&info), _includes(includes) {}

    std::string_view _name;
    const std::type_info* _info;
    Test _includes;
};

} // namespace Engine
