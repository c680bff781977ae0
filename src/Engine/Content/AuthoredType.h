/*
 * Ties a class's name, field list and factory together, so that loading can pick a class by name
 * at run time. Create makes an object with its defaults, and Read, Write and Copy pass its address
 * to the field list, so the object must be of the class that the record describes.
 */
#pragma once

#include "Engine/Json/Codec.h"

namespace Engine {

/// How to make, load and copy one class of component or asset without knowing it at compile time.
struct AuthoredType {
    template <class T>
    static const AuthoredType& Of() {
        // One record per class, made on first use and kept until the program ends, so pointers to
        // it can be stored.
        static const AuthoredType type{TypeName<T>(), FieldsOf<T>(), []() -> std::unique_ptr<Object> {
                                           // A class without a default constructor still gets a
                                           // record; it throws when Create is called.
                                           if constexpr (std::is_default_constructible_v<T>) {
                                               return std::make_unique<T>();
                                           } else {
                                               throw std::logic_error(std::string(TypeName<T>()) + " can't be copied");
                                           }
                                       }};
        return type;
    }

    /// `Base` must be a base of the class.
    template <class Base>
    std::unique_ptr<Base> Create() const {
        // The cast is unchecked, so a wrong Base is undefined behaviour.
        return std::unique_ptr<Base>(static_cast<Base*>(create().release()));
    }

    void Read(const JsonReader& reader, Object& object, std::string_view reservedMember = {}) const {
        fields.Read(reader, dynamic_cast<void*>(&object), reservedMember);
    }
    void Write(const JsonWriter& writer, const Object& object) const {
        fields.Write(writer, dynamic_cast<const void*>(&object));
    }
    void Copy(const Object& from, Object& to, const Counterparts& counterparts) const {
        fields.Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), counterparts);
    }

    std::string_view name;
    const FieldList& fields;
    std::unique_ptr<Object> (*create)();
};

} // namespace Engine
