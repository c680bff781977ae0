/*
 * Turns colours, number lists, enumeration names and decimal keys from JSON into values. The
 * Detail functions do the work that the templates in Codec.h share, with sizes and name tables
 * passed as spans. Text that does not fit ends in the reader's Fail, which throws with the place.
 */
#include "Engine/Json/Codec.h"

#include "Engine/Core/Format.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

std::optional<int> ParseDecimal(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The end must be reached too, so "12a" gives nothing rather than 12. A number too large for
    // int also gives nothing.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

} // namespace

void Codec<Color>::Read(const JsonReader& reader, Color& value) {
    const auto color = Color::Parse(reader.Text());
    if (!color) {
        reader.Fail(Format("expected a colour as #RRGGBB or #RRGGBBAA, found '{}'", reader.Text()));
    }
    value = *color;
}

void Detail::ReadNumbers(const JsonReader& reader, std::span<float> numbers) {
    const auto elements = reader.Elements();
    // The transform below writes without a bound of its own, so the counts must agree first.
    if (elements.size() != numbers.size()) {
        reader.Fail(Format("expected {} numbers, found {}", numbers.size(), elements.size()));
    }
    std::ranges::transform(elements, numbers.begin(), &JsonReader::Number);
}

void Detail::WriteNumbers(const JsonWriter& writer, std::span<const float> numbers) {
    writer.BeginList();
    for (const float number : numbers) {
        writer.AddElement().Number(number);
    }
}

int Detail::ReadEnumName(const JsonReader& place, std::string_view name, std::span<const std::string_view> names) {
    // An empty entry stands for a value without a name, so an empty text must not match one.
    if (const auto found = std::ranges::find(names, name); found != names.end() && !name.empty()) {
        return static_cast<int>(found - names.begin());
    }
    // Tried after the names and not checked against them: "7" gives 7 even when no name has that
    // index.
    if (const auto number = ParseDecimal(name); number && !place.Settings().writesEnumsByName) {
        return *number;
    }
    std::string choices;
    for (const std::string_view choice : names) {
        if (!choice.empty()) {
            choices += Format("{}{}", choices.empty() ? "" : ", ", choice);
        }
    }
    place.Fail(Format("'{}' is none of: {}", name, choices));
}

int Detail::ReadDecimalKey(const JsonReader& place, std::string_view key) {
    const auto number = ParseDecimal(key);
    if (!number) {
        place.Fail(Format("the key '{}' is not a whole number", key));
    }
    return *number;
}

} // namespace Engine
