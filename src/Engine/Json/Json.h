#pragma once

#include "Engine/Json/Codec.h"

/// Values to text and back in one call. Both directions throw on failure.
namespace Engine::Json {

template <class T>
std::string Serialize(const T& value, const JsonSettings& settings = JsonSettings::Default()) {
    JsonDocument document;
    JsonWriter(document, settings).Write(value);
    return document.ToCompactText();
}

/// Nothing for the empty text and for "null".
template <class T>
std::optional<T> Deserialize(std::string_view text, const JsonSettings& settings = JsonSettings::Default()) {
    if (text.empty()) {
        return std::nullopt;
    }
    const JsonDocument document = JsonDocument::Parse(text);
    return JsonReader(document, settings).As<std::optional<T>>();
}

} // namespace Engine::Json
