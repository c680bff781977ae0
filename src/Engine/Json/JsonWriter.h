#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Json/JsonDocument.h"
#include "Engine/Json/JsonSettings.h"

namespace Engine {

template <class T>
struct Codec;

/// Writes one value of a document, which starts out as null. A writer for an element or member is good until the next
/// one is added beside it. `Write` needs "Engine/Json/Codec.h".
class JsonWriter {
public:
    /// Gives the text by which content refers to an object.
    using ReferenceNamer = std::function<std::string(const Object&)>;

    JsonWriter(JsonDocument& document, const JsonSettings& settings, const ReferenceNamer* namer = nullptr)
        : _value(&document.Root()), _settings(&settings), _namer(namer) {}

    template <class T>
    void Write(const T& value) const {
        if (const JsonConverter<T>* converter = _settings->FindConverter<T>()) {
            converter->WriteJson(*this, value);
        } else {
            Codec<T>::Write(*this, value);
        }
    }

    void Bool(bool value) const;
    void WholeNumber(std::int64_t value) const;
    /// Throws for infinity and not-a-number: JSON has no form for them, and what it writes instead can't be read back.
    void Number(float value) const;
    void Text(std::string_view value) const;
    void Reference(const Object& object) const;

    void BeginList() const;
    JsonWriter AddElement() const;
    /// Keeps the members of a value that is an object already.
    void BeginObject() const;
    JsonWriter AddMember(std::string_view name) const;

    const JsonSettings& Settings() const { return *_settings; }

private:
    JsonWriter At(JsonValue& value) const;

    JsonValue* _value;
    const JsonSettings* _settings;
    const ReferenceNamer* _namer;
};

} // namespace Engine
