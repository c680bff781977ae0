#pragma once

#include "Engine/Json/Counterparts.h"
#include "Engine/Json/JsonReader.h"
#include "Engine/Json/JsonWriter.h"

namespace Engine {

/// The declared fields of one class with their types erased: the one list that loads, saves and copies it.
/// `Fields<T>` fills it; each `void*` points to a whole object of that class.
struct FieldList {
    /// Finds a member, or a base, in an object.
    using Locator = std::function<void*(void*)>;

    struct ValueCodec {
        void (*read)(const JsonReader&, void* value);
        void (*write)(const JsonWriter&, const void* value);
        void (*copy)(const void* from, void* to, const Counterparts&);
    };

    struct Field {
        std::string_view name;
        Locator locate;
        const ValueCodec* codec;
    };

    /// A member function that content can bind to a button.
    struct Operation {
        std::string_view name;
        bool takesArgument;
        std::function<void(void* object, int argument)> invoke;
    };

    /// `reservedMember` is one that the caller has dealt with.
    void Read(const JsonReader& reader, void* object, std::string_view reservedMember = {}) const;
    void Write(const JsonWriter& writer, const void* object) const;
    void Copy(const void* from, void* to, const Counterparts& counterparts) const;
    void Inherit(const FieldList& base, void* (*toBase)(void*));

    std::string_view typeName;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    void (*beforeSave)(const void*) = nullptr;
    void (*afterLoad)(void*) = nullptr;
};

} // namespace Engine
