/*
 * Builds a tree of JSON values in place: a writer points at one value, which the scalar methods
 * overwrite, and AddElement and AddMember return a copy aimed at a child, with the same settings
 * and namer.
 */
#include "Engine/Json/JsonWriter.h"

#include "Engine/Core/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

void JsonWriter::Bool(bool value) const {
    *_value = value;
}

void JsonWriter::WholeNumber(std::int64_t value) const {
    *_value = value;
}

void JsonWriter::Number(float value) const {
    if (!std::isfinite(value)) {
        throw JsonError(Format("the number {} can't be written", value));
    }
    *_value = value;
}

void JsonWriter::Text(std::string_view value) const {
    *_value = value;
}

void JsonWriter::Reference(const Object& object) const {
    if (_namer == nullptr) {
        throw JsonError("only content can refer to objects");
    }
    *_value = (*_namer)(object);
}

void JsonWriter::BeginList() const {
    *_value = JsonValue::array();
}

JsonWriter JsonWriter::AddElement() const {
    // Growing the list may move its elements, which leaves writers for earlier ones dangling.
    return At(_value->emplace_back());
}

void JsonWriter::BeginObject() const {
    if (!_value->is_object()) {
        *_value = JsonValue::object();
    }
}

JsonWriter JsonWriter::AddMember(std::string_view name) const {
    // A name that is there already gives its existing member, so writing it again replaces the
    // value.
    return At((*_value)[std::string(name)]);
}

JsonWriter JsonWriter::At(JsonValue& value) const {
    JsonWriter writer = *this;
    writer._value = &value;
    return writer;
}

} // namespace Engine
