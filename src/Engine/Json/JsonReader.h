#pragma once

#include "Engine/Core/ObjectType.h"
#include "Engine/Json/JsonDocument.h"
#include "Engine/Json/JsonSettings.h"

#include <optional>
#include <utility>

namespace Engine {

/// Turns the text of a reference into the object that it names.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// Fails through `reference` when it names nothing of the wanted type.
    virtual Object& Resolve(const JsonReader& reference, const ObjectType& wanted) const = 0;
};

template <class T>
struct Codec;

/// Reads one value of a document. Asking it for what it is not throws a `JsonError` that names the place.
/// It is a view: the document, the settings and the resolver must outlive it. `Read` needs "Engine/Json/Codec.h".
class JsonReader {
public:
    JsonReader(const JsonDocument& document, const JsonSettings& settings)
        : _document(&document), _value(&document.Root()), _settings(&settings) {}

    /// Members that the text lacks keep what `value` holds; lists and maps are replaced.
    template <class T>
    void Read(T& value) const {
        if constexpr (std::is_move_assignable_v<T>) {
            if (const JsonConverter<T>* converter = _settings->FindConverter<T>()) {
                value = converter->ReadJson(*this);
                return;
            }
        }
        Codec<T>::Read(*this, value);
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;

    bool Bool() const;
    std::int64_t WholeNumber(std::int64_t min, std::int64_t max) const;
    float Number() const;
    const std::string& Text() const;
    std::vector<JsonReader> Elements() const;
    std::vector<std::pair<std::string_view, JsonReader>> Members() const;
    std::optional<JsonReader> FindMember(const std::string& name) const;
    JsonReader Member(const std::string& name) const;
    Object& Reference(const ObjectType& wanted) const;

    /// The same value, with references looked up by `resolver`.
    JsonReader With(const ReferenceResolver& resolver) const;
    const JsonSettings& Settings() const { return *_settings; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader At(const JsonValue& value) const;
    void Expect(bool holds, std::string_view kind) const;

    const JsonDocument* _document;
    const JsonValue* _value;
    const JsonSettings* _settings;
    const ReferenceResolver* _resolver = nullptr;
};

} // namespace Engine
