/*
 * Gives typed access to one value of a parsed document, checking its kind before taking it out.
 * Readers for elements and members are copies of their parent that point to another value, so the
 * settings and the resolver carry down. Failures go through Fail, which has the document describe
 * the place.
 */
#include "Engine/Json/JsonReader.h"

#include "Engine/Core/Format.h"

#include <nlohmann/json.hpp>

namespace Engine {

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsText() const {
    return _value->is_string();
}

bool JsonReader::IsNumber() const {
    return _value->is_number();
}

bool JsonReader::Bool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::int64_t JsonReader::WholeNumber(std::int64_t min, std::int64_t max) const {
    // A number written as 1.0 counts as a float and is refused.
    Expect(_value->is_number_integer(), "a whole number");
    // The library keeps non-negative numbers as unsigned, so one beyond the signed range would
    // wrap: 18446744073709551615 would come out as -1 and could pass the range check.
    const bool exceeds64Bits =
        _value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>());
    const auto number = _value->get<std::int64_t>();
    if (exceeds64Bits || number < min || number > max) {
        Fail(Format("{} is outside {} to {}", _value->dump(), min, max));
    }
    return number;
}

float JsonReader::Number() const {
    Expect(IsNumber(), "a number");
    // Whole numbers are taken too, rounded to a float: 16777217 gives 16777216.
    return _value->get<float>();
}

const std::string& JsonReader::Text() const {
    Expect(IsText(), "a text");
    return _value->get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Elements() const {
    Expect(_value->is_array(), "a list");
    std::vector<JsonReader> elements;
    elements.reserve(_value->size());
    // Taken by reference, since Fail later finds the place by the value's address in the document.
    for (const JsonValue& element : *_value) {
        elements.push_back(At(element));
    }
    return elements;
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
    Expect(_value->is_object(), "an object");
    std::vector<std::pair<std::string_view, JsonReader>> members;
    members.reserve(_value->size());
    // The names become views of the document's own keys, so they must not outlive it.
    for (const auto& [name, value] : _value->get_ref<const JsonValue::object_t&>()) {
        members.emplace_back(name, At(value));
    }
    return members;
}

std::optional<JsonReader> JsonReader::FindMember(const std::string& name) const {
    // The library's find merely misses on a value that is not an object, which would pass for an
    // absent member.
    Expect(_value->is_object(), "an object");
    const auto member = _value->find(name);
    return member != _value->end() ? std::optional(At(*member)) : std::nullopt;
}

JsonReader JsonReader::Member(const std::string& name) const {
    const auto member = FindMember(name);
    if (!member) {
        Fail(Format("'{}' is missing", name));
    }
    return *member;
}

Object& JsonReader::Reference(const ObjectType& wanted) const {
    // The resolver is null until With sets it, and the readers made from that one inherit it.
    if (_resolver == nullptr) {
        Fail("only content can refer to objects");
    }
    return _resolver->Resolve(*this, wanted);
}

JsonReader JsonReader::With(const ReferenceResolver& resolver) const {
    JsonReader reader = *this;
    reader._resolver = &resolver;
    return reader;
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(Format("{}{}", _document->DescribePlace(*_value), problem));
}

JsonReader JsonReader::At(const JsonValue& value) const {
    JsonReader reader = *this;
    reader._value = &value;
    return reader;
}

void JsonReader::Expect(bool holds, std::string_view kind) const {
    if (!holds) {
        // Lists and objects are named by kind, as their full text could swamp the message. Other
        // values are shown as JSON, as in "expected a number, found true".
        const std::string found = _value->is_array() ? "a list" : _value->is_object() ? "an object" : _value->dump();
        Fail(Format("expected {}, found {}", kind, found));
    }
}

} // namespace Engine
