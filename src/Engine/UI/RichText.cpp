/*
 * Reads the text in one pass from the front. At each step `ParseRichText` first tries to take a
 * tag and otherwise takes one character; both helpers shorten the view they are given, which is
 * what moves the loop on. The open colours form a stack, and its top colours the characters that
 * follow.
 */
#include "Engine/UI/RichText.h"

#include <bit>

namespace Engine {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

std::optional<Color> ColorNamed(std::string_view name) {
    // Softer than the pure colours, which are hard to read over the forest.
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"red", "#FF4A3D"}, {"green", "#7DFF6B"}, {"white", "#FFFFFF"}, {"orange", "#FFA530"}};
    for (const auto& [known, hex] : Names) {
        if (known == name) {
            return Color::Parse(hex);
        }
    }
    // Hex colours written in the text arrive here too, as they match no name.
    return Color::Parse(name);
}

/// Takes one tag off the front of `text`, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
    if (text.starts_with(ClosingTag)) {
        text.remove_prefix(ClosingTag.size());
        // A closing tag with nothing open is dropped without a trace.
        if (!openColors.empty()) {
            openColors.pop_back();
        }
        return true;
    }
    const std::size_t end = text.starts_with(OpeningTag) ? text.find('>') : std::string_view::npos;
    const auto color = end != std::string_view::npos
                           ? ColorNamed(text.substr(OpeningTag.size(), end - OpeningTag.size()))
                           : std::nullopt;
    // On failure the text is untouched, so the caller takes the '<' as an ordinary character and
    // carries on behind it.
    if (color) {
        openColors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading ones is 0 for ASCII, 1 for a stray continuation byte, and otherwise the
    // length of the sequence.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    // Keeps the payload bits of the lead. For the bytes C3 A9 the length is 2 and the mask 1F,
    // which leaves 3; the next byte adds 29, and the result is U+00E9.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place, since it may begin a character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> openColors;
    while (!text.empty()) {
        if (!TakeTag(text, openColors)) {
            characters.push_back(
                {TakeCharacter(text), openColors.empty() ? std::nullopt : std::optional(openColors.back())});
        }
    }
    return characters;
}

} // namespace Engine
