/*
 * Maps each supported type to JSON and back, and copies it between objects. JsonReader::Read and
 * the type-erased codecs in Fields.h pick the specialisation by type, and containers pass their
 * elements back through the reader or writer, so types can nest. Copy takes its own path through
 * nested values, carrying the Counterparts down to the handles, where they are looked up.
 */
#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Handle.h"
#include "Engine/Json/Fields.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"

#include <limits>
#include <span>

// The usual JSON shape of every type that a field can have. To add one, specialise `Codec` with `Read`, `Write` and
// `Copy`.
namespace Engine {

/// The `Copy` of a type that holds no handles.
template <class T>
struct CopiedByAssignment {
    static void Copy(const T& from, T& to, const Counterparts&) { to = from; }
};

template <>
struct Codec<bool> : CopiedByAssignment<bool> {
    static void Read(const JsonReader& reader, bool& value) { value = reader.Bool(); }
    static void Write(const JsonWriter& writer, bool value) { writer.Bool(value); }
};

template <std::signed_integral T>
struct Codec<T> : CopiedByAssignment<T> {
    static void Read(const JsonReader& reader, T& value) {
        // The reader checks the limits of T first, so the cast loses nothing: for an 8-bit T, 200
        // fails instead of becoming -56.
        value = static_cast<T>(reader.WholeNumber(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(const JsonWriter& writer, T value) { writer.WholeNumber(value); }
};

template <>
struct Codec<float> : CopiedByAssignment<float> {
    static void Read(const JsonReader& reader, float& value) { value = reader.Number(); }
    static void Write(const JsonWriter& writer, float value) { writer.Number(value); }
};

template <>
struct Codec<std::string> : CopiedByAssignment<std::string> {
    static void Read(const JsonReader& reader, std::string& value) { value = reader.Text(); }
    static void Write(const JsonWriter& writer, const std::string& value) { writer.Text(value); }
};

/// "#RRGGBB" or "#RRGGBBAA".
template <>
struct Codec<Color> : CopiedByAssignment<Color> {
    static void Read(const JsonReader& reader, Color& value);
    static void Write(const JsonWriter& writer, const Color& value) { writer.Text(value.ToHex()); }
};

namespace Detail {
void ReadNumbers(const JsonReader& reader, std::span<float> numbers);
void WriteNumbers(const JsonWriter& writer, std::span<const float> numbers);
/// The index of `name` in `names`. Where numbers are allowed, `name` may be one in decimal.
int ReadEnumName(const JsonReader& place, std::string_view name, std::span<const std::string_view> names);
int ReadDecimalKey(const JsonReader& place, std::string_view key);
} // namespace Detail

/// A list of its numbers.
template <glm::length_t Count>
struct Codec<glm::vec<Count, float>> : CopiedByAssignment<glm::vec<Count, float>> {
    static void Read(const JsonReader& reader, glm::vec<Count, float>& value) {
        // The components are viewed as one run of floats starting at the first, so a vec3 takes a
        // list of exactly three.
        Detail::ReadNumbers(reader, {&value[0], Count});
    }
    static void Write(const JsonWriter& writer, const glm::vec<Count, float>& value) {
        Detail::WriteNumbers(writer, {&value[0], Count});
    }
};

/// By number, a value that has no name is kept as it is.
template <NamedEnum E>
struct Codec<E> : CopiedByAssignment<E> {
    static void Read(const JsonReader& reader, E& value) {
        // The two modes do not mix here: by name, a number fails in Text, and by number, a text
        // fails in As<int>.
        value = static_cast<E>(reader.Settings().writesEnumsByName
                                   ? Detail::ReadEnumName(reader, reader.Text(), EnumNames<E>())
                                   : reader.As<int>());
    }
    static void Write(const JsonWriter& writer, E value) {
        if (writer.Settings().writesEnumsByName) {
            writer.Text(NameOf(value));
        } else {
            writer.WholeNumber(static_cast<int>(value));
        }
    }
};

/// An object of its declared fields.
template <HasFields T>
struct Codec<T> {
    // The list works on untyped pointers that it casts back to T, so it must be the list of
    // exactly this T and not that of a base.
    static void Read(const JsonReader& reader, T& value) { FieldsOf<T>().Read(reader, &value); }
    static void Write(const JsonWriter& writer, const T& value) { FieldsOf<T>().Write(writer, &value); }
    static void Copy(const T& from, T& to, const Counterparts& counterparts) {
        FieldsOf<T>().Copy(&from, &to, counterparts);
    }
};

/// Null when absent.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonReader& reader, std::optional<T>& value) {
        // A present value is read into a new T, so members that the text lacks get T's defaults,
        // not what the optional held before.
        value = reader.IsNull() ? std::nullopt : std::optional(reader.As<T>());
    }
    static void Write(const JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            writer.Write(*value);
        }
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Counterparts& counterparts) {
        // Emptied first and then built anew, so nothing of the old value survives. Going through
        // the codec of T instead of assigning lets handles inside it be redirected.
        to.reset();
        if (from) {
            Codec<T>::Copy(*from, to.emplace(), counterparts);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const JsonReader& reader, std::vector<T>& list) {
        list.clear();
        for (const JsonReader& element : reader.Elements()) {
            list.push_back(element.As<T>());
        }
    }
    static void Write(const JsonWriter& writer, const std::vector<T>& list) {
        writer.BeginList();
        for (const T& element : list) {
            writer.AddElement().Write(element);
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Counterparts& counterparts) {
        to.clear();
        for (const T& element : from) {
            // The codec fills an existing value, so each copy starts from a default T, which T
            // must therefore allow.
            T copy{};
            Codec<T>::Copy(element, copy, counterparts);
            to.push_back(std::move(copy));
        }
    }
};

// Classes with declared fields are left out so that no type matches both this codec and theirs. A
// vector fails the test for want of a key_type.
template <class T>
concept JsonMap = !HasFields<T> && requires(T map, typename T::key_type key) {
    { map[key] } -> std::same_as<typename T::mapped_type&>;
};

/// An object whose member names are the keys: texts, whole numbers in decimal, or an enumeration's names.
template <JsonMap Map>
struct Codec<Map> {
    using Key = typename Map::key_type;

    static void Read(const JsonReader& reader, Map& map) {
        map.clear();
        for (const auto& [name, member] : reader.Members()) {
            // Indexing creates a missing entry, which is then read in place. Decimal keys count by
            // value, so "1" and "01" share one entry of a map with int keys.
            member.Read(map[ReadKey(member, name)]);
        }
    }
    static void Write(const JsonWriter& writer, const Map& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.AddMember(KeyText(key)).Write(value);
        }
    }
    static void Copy(const Map& from, Map& to, const Counterparts& counterparts) {
        to.clear();
        for (const auto& [key, value] : from) {
            Codec<typename Map::mapped_type>::Copy(value, to[key], counterparts);
        }
    }

private:
    // The reader of the member's value serves as the place, so a bad key is reported where it
    // stands in the document.
    static Key ReadKey(const JsonReader& place, std::string_view name) {
        if constexpr (NamedEnum<Key>) {
            return static_cast<Key>(Detail::ReadEnumName(place, name, EnumNames<Key>()));
        } else if constexpr (std::same_as<Key, int>) {
            return Detail::ReadDecimalKey(place, name);
        } else {
            return Key(name);
        }
    }
    static std::string KeyText(const Key& key) {
        // Enumeration keys are written by name even when writesEnumsByName is off, and
        // ReadEnumName accepts names in both modes to match.
        if constexpr (NamedEnum<Key>) {
            return NameOf(key);
        } else if constexpr (std::same_as<Key, int>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
};

/// The text of a reference (see `ContentLibrary`), or null. A copy refers to the copy of what the original refers to,
/// when that was copied along with it.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const JsonReader& reader, Handle<T>& handle) {
        // An object that is no T makes the reference cast throw std::bad_cast rather than end up
        // in the handle.
        handle = reader.IsNull() ? nullptr : &dynamic_cast<T&>(reader.Reference(ObjectType::Of<T>()));
    }
    static void Write(const JsonWriter& writer, const Handle<T>& handle) {
        if (handle) {
            writer.Reference(*handle);
        }
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, const Counterparts& counterparts) {
        // Copies have to be registered before the handles to them are copied, or those handles
        // keep pointing to the originals.
        Object* counterpart = counterparts.Find(from.Id());
        // The cast is unchecked and relies on a copy having the type of its original. Handles to
        // objects outside the copied tree, or to dead ones, are kept as they are.
        to = counterpart != nullptr ? Handle<T>(static_cast<T*>(counterpart)) : from;
    }
};

} // namespace Engine
