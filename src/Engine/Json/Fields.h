#pragma once

#include "Engine/Json/FieldList.h"

#include <concepts>

namespace Engine {

template <class T>
const FieldList& FieldsOf();

/// Where a class declares its authored or stored fields, once, in `static void DeclareFields(Fields<T>&)`.
///
/// A derived class that declares nothing has its base's fields; one that does starts with `Inherit<Base>()`.
/// A class may also have public `void OnBeforeSave() const` and `void OnAfterLoad()`, which surround every save, load
/// and copy; an error thrown by the latter is reported as a fault of the text that was read.
template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : _list(list) {}

    /// `name` must be a literal.
    template <class Value, class Owner>
    Fields& Add(std::string_view name, Value Owner::* member) {
        _list.fields.push_back(
            {name, [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); }, &CodecOf<Value>});
        return *this;
    }

    /// Lets content call a member function, which may take one whole number (see `AuthoredCall`).
    template <class Owner, std::same_as<int>... Argument>
    Fields& Operation(std::string_view name, void (Owner::*function)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        _list.operations.push_back(
            {name, sizeof...(Argument) == 1, [function](void* object, [[maybe_unused]] int argument) {
                 (static_cast<T*>(object)->*function)(Argument{argument}...);
             }});
        return *this;
    }

    template <class Base>
    Fields& Inherit() {
        _list.Inherit(FieldsOf<Base>(),
                      [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
        return *this;
    }

private:
    template <class Value>
    static constexpr FieldList::ValueCodec CodecOf{
        [](const JsonReader& reader, void* value) { reader.Read(*static_cast<Value*>(value)); },
        [](const JsonWriter& writer, const void* value) { writer.Write(*static_cast<const Value*>(value)); },
        [](const void* from, void* to, const Counterparts& counterparts) {
            Codec<Value>::Copy(*static_cast<const Value*>(from), *static_cast<Value*>(to), counterparts);
        }};

    FieldList& _list;
};

template <class T>
concept HasFields = requires { &T::DeclareFields; };

namespace Detail {

template <class T, class Declarer>
void Declare(Fields<T>& fields, void (*declare)(Fields<Declarer>&)) {
    if constexpr (std::same_as<T, Declarer>) {
        declare(fields);
    } else {
        fields.template Inherit<Declarer>();
    }
}

template <class T>
FieldList MakeFieldList() {
    FieldList list;
    list.typeName = TypeName<T>();
    if constexpr (HasFields<T>) {
        Fields<T> fields(list);
        Declare(fields, &T::DeclareFields);
    }
    if constexpr (requires(const T& object) { object.OnBeforeSave(); }) {
        list.beforeSave = [](const void* object) { static_cast<const T*>(object)->OnBeforeSave(); };
    }
    if constexpr (requires(T& object) { object.OnAfterLoad(); }) {
        list.afterLoad = [](void* object) { static_cast<T*>(object)->OnAfterLoad(); };
    }
    return list;
}

} // namespace Detail

template <class T>
const FieldList& FieldsOf() {
    static const FieldList list = Detail::MakeFieldList<T>();
    return list;
}

} // namespace Engine
