/*
 * Parses JSON into a flat list of values that remember where they stand in the text, so that an
 * edit can change one place and keep the layout of the rest. Parser fills the list, and Member,
 * WholeNumber and Place look values up by index. Replace, InsertFirstMember and AppendElement only
 * record edits against the original positions; Edited applies them to a copy. The stored text and
 * values therefore stay as parsed, and a lookup after an edit still shows the old content.
 */
#include "Tools/Authoring/JsonText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Duskar::Tools {

/// A plain recursive descent over the text; it keeps the positions that the engine's reader throws away.
class JsonText::Parser {
public:
    // Keeps references to the JsonText and its text, so the text has to be in place before the
    // parser is made and must not change while it runs.
    explicit Parser(JsonText& json) : _json(json), _text(json._text) {}

    void ParseDocument() {
        // The outermost value is parsed first and so gets index 0.
        ParseValue(0);
        SkipSpace();
        if (_at != _text.size()) {
            Fail("text after the end of the document");
        }
    }

private:
    static constexpr int MaxDepth = 128;

    int ParseValue(int depth) {
        // Limits the recursion, and with it the use of the call stack. The outermost value has
        // depth 0, so a value at depth 128 is still read and one at 129 is refused.
        if (depth > MaxDepth) {
            Fail("nested too deeply");
        }
        SkipSpace();
        const int index = static_cast<int>(_json._values.size());
        // The slot is taken before the children are parsed, so a parent has a lower index than its
        // children: in `[1, {"a": 2}]` the list is 0, the 1 is 1, the object is 2 and the 2 is 3.
        // The value is built in a local variable and moved in at the end, because parsing children
        // can grow the vector and would leave a reference into it dangling.
        _json._values.emplace_back();
        Value value;
        value.begin = _at;
        if (_at >= _text.size()) {
            Fail("the text ends where a value should be");
        }
        const char first = _text[_at];
        if (first == '{') {
            value.kind = Kind::Object;
            ++_at;
            SkipSpace();
            if (Peek() == '}') {
                ++_at;
            } else {
                while (true) {
                    SkipSpace();
                    if (Peek() != '"') {
                        Fail("a member name should be here");
                    }
                    // `nameBegins`, `names` and `children` run in parallel: the same position in
                    // each describes one member. The position kept is that of the opening quote.
                    value.nameBegins.push_back(_at);
                    std::string name = ParseText();
                    // Refusing repeated names means that Member has at most one answer.
                    if (std::ranges::find(value.names, name) != value.names.end()) {
                        Fail(fmt::format("the member \"{}\" is repeated", name));
                    }
                    SkipSpace();
                    Expect(':');
                    value.names.push_back(std::move(name));
                    value.children.push_back(ParseValue(depth + 1));
                    SkipSpace();
                    if (Peek() == ',') {
                        // After a comma another name has to follow, so `{"a": 1,}` fails at the
                        // closing brace. In a list the same happens because `]` cannot start a
                        // value.
                        ++_at;
                        continue;
                    }
                    Expect('}');
                    break;
                }
            }
        } else if (first == '[') {
            value.kind = Kind::List;
            ++_at;
            SkipSpace();
            if (Peek() == ']') {
                ++_at;
            } else {
                while (true) {
                    value.children.push_back(ParseValue(depth + 1));
                    SkipSpace();
                    if (Peek() == ',') {
                        ++_at;
                        continue;
                    }
                    Expect(']');
                    break;
                }
            }
        } else if (first == '"') {
            value.kind = Kind::Text;
            value.scalar = ParseText();
        } else if (first == '-' || (first >= '0' && first <= '9')) {
            value.kind = Kind::Number;
            const std::size_t start = _at;
            // Collects any run of characters that can occur in a number and leaves the judgement
            // to from_chars: "1-2" is taken whole, then refused because the conversion stops at
            // the second sign. A number too large for a double, such as 1e999, is refused too.
            while (_at < _text.size() &&
                   std::string_view("+-.eE0123456789").find(_text[_at]) != std::string_view::npos) {
                ++_at;
            }
            // The number is kept as written; the converted double serves only as a check.
            value.scalar = _text.substr(start, _at - start);
            double number = 0;
            const auto [end, error] =
                std::from_chars(value.scalar.data(), value.scalar.data() + value.scalar.size(), number);
            if (error != std::errc() || end != value.scalar.data() + value.scalar.size()) {
                _at = start;
                Fail(fmt::format("\"{}\" is not a number", value.scalar));
            }
        } else if (Word("true")) {
            value.kind = Kind::Bool;
            value.boolean = true;
        } else if (Word("false")) {
            value.kind = Kind::Bool;
        } else if (Word("null")) {
            value.kind = Kind::Null;
        } else {
            Fail(fmt::format("'{}' cannot start a value", first));
        }
        // `begin` and `end` enclose exactly the value, with `end` one past its last character: in
        // `{"a": 12}` the 12 runs from 6 to 8. The edits rely on this.
        value.end = _at;
        _json._values[static_cast<std::size_t>(index)] = std::move(value);
        return index;
    }

    // Gives the text with its escapes resolved, so it can be shorter than the stretch between the
    // quotes. Used for member names as well as values.
    std::string ParseText() {
        Expect('"');
        std::string text;
        while (true) {
            if (_at >= _text.size()) {
                Fail("a text is not closed");
            }
            const char c = _text[_at++];
            if (c == '"') {
                return text;
            }
            // The cast matters where char is signed: the bytes of a UTF-8 character above 0x7F
            // would be negative and pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("a text holds a control character");
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            if (_at >= _text.size()) {
                Fail("a text is not closed");
            }
            const char escaped = _text[_at++];
            switch (escaped) {
            case '"':
                text += '"';
                break;
            case '\\':
                text += '\\';
                break;
            case '/':
                text += '/';
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'u':
                AppendCodePoint(text);
                break;
            default:
                Fail("a text holds an unknown escape");
            }
        }
    }

    void AppendCodePoint(std::string& text) {
        // The backslash and the `u` are already consumed. Four more characters have to exist
        // before from_chars is given a range that covers them.
        if (_at + 4 > _text.size()) {
            Fail("a \\u escape is cut short");
        }
        unsigned point = 0;
        const auto [end, error] = std::from_chars(_text.data() + _at, _text.data() + _at + 4, point, 16);
        // A bad digit ends the conversion early, so "00g1" is caught by the position of `end`, not
        // by the error code.
        if (error != std::errc() || end != _text.data() + _at + 4) {
            Fail("a \\u escape is not hexadecimal");
        }
        _at += 4;
        // Names and paths are what this reads; a lone half of a surrogate pair is kept as it would be encoded.
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            // Writes the point as UTF-8, two bytes below 0x800 and three from there on: 00e9
            // becomes C3 A9, and 20ac becomes E2 82 AC.
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    bool Word(std::string_view word) {
        // What follows the word is not looked at here. `truex` passes as true and then fails at
        // the x, where the caller expects a comma, a closing bracket or the end.
        if (_text.compare(_at, word.size(), word) != 0) {
            return false;
        }
        _at += word.size();
        return true;
    }

    // Gives a zero character at the end of the text, which matches nothing the callers compare it
    // with, so they need no bounds check of their own.
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    void Expect(char c) {
        if (Peek() != c) {
            Fail(fmt::format("'{}' should be here", c));
        }
        ++_at;
    }

    void SkipSpace() {
        while (_at < _text.size() && std::string_view(" \t\r\n").find(_text[_at]) != std::string_view::npos) {
            ++_at;
        }
    }

    // The line is the number of line breaks before the current position plus one. As it never
    // returns, the callers need no return statement after it.
    [[noreturn]] void Fail(const std::string& what) const {
        const auto line =
            std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(std::min(_at, _text.size())), '\n') +
            1;
        throw std::runtime_error(fmt::format("{}: line {}: {}", _json._name, line, what));
    }

    JsonText& _json;
    const std::string& _text;
    std::size_t _at = 0;
};

JsonText JsonText::Parse(std::string text, std::string name) {
    JsonText json;
    // The text is moved in before the parser is made, since the parser refers to it; the name is
    // used in error messages.
    json._text = std::move(text);
    json._name = std::move(name);
    Parser(json).ParseDocument();
    return json;
}

JsonText JsonText::Read(const std::filesystem::path& path, std::string name) {
    // Binary mode keeps line endings as they are, so an edited text differs from the file only
    // where it was edited.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), std::move(name));
}

// Gives the child's index, or -1 both for a missing name and for a value that is no object.
// Callers have to test for a negative result before they use it.
int JsonText::Member(int object, std::string_view name) const {
    const Value& value = At(object);
    if (value.kind != Kind::Object) {
        return -1;
    }
    const auto found = std::ranges::find(value.names, name);
    return found == value.names.end() ? -1 : value.children[static_cast<std::size_t>(found - value.names.begin())];
}

long long JsonText::WholeNumber(int index) const {
    const Value& value = At(index);
    long long number = 0;
    if (value.kind == Kind::Number) {
        // Converts the kept text as an integer, so "1.0" and "1e3" are refused although they are
        // valid numbers, as is a value beyond the range of long long. All these cases end in the
        // one throw below.
        const auto [end, error] =
            std::from_chars(value.scalar.data(), value.scalar.data() + value.scalar.size(), number);
        if (error == std::errc() && end == value.scalar.data() + value.scalar.size()) {
            return number;
        }
    }
    throw std::runtime_error(Place(index) + "a whole number should be here");
}

// Ends in ": ", so that a message can be appended directly.
std::string JsonText::Place(int index) const {
    const std::size_t at = At(index).begin;
    const auto line = std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    return fmt::format("{}: line {}: ", _name, line);
}

// `json` goes into the text as it is, so it has to be valid JSON, with a text already quoted.
void JsonText::Replace(int index, std::string json) {
    const Value& value = At(index);
    _edits.push_back({value.begin, value.end, std::move(json)});
}

// Quotes the name but not the value. It does not look for an existing member of that name, which
// the parser would refuse as a repetition when the result is read again, so callers check with
// Member first.
void JsonText::InsertFirstMember(int object, std::string_view name, const std::string& json) {
    const Value& value = At(object);
    if (value.kind != Kind::Object) {
        throw std::runtime_error(Place(object) + "an object should be here");
    }
    std::string member = Quote(name) + ": " + json;
    if (value.children.empty()) {
        // Replaces everything between the braces, so the blank in `{ }` disappears.
        _edits.push_back({value.begin + 1, value.end - 1, std::move(member)});
        return;
    }
    // The new member goes where the first one begins, followed by whatever stood between the first and the second
    // member (or a plain ", "), so that a member on each line stays a member on each line.
    const Value& first = At(value.children.front());
    const std::size_t nameStart = value.nameBegins.front();
    std::string separator = ", ";
    if (value.children.size() > 1) {
        // The search starts behind the first value, so commas inside that value are not found;
        // only blanks can lie between its end and the comma.
        const std::size_t comma = _text.find(',', first.end);
        separator = _text.substr(comma, value.nameBegins[1] - comma);
    }
    _edits.push_back({nameStart, nameStart, member + separator});
}

void JsonText::AppendElement(int list, std::string json) {
    const Value& value = At(list);
    if (value.kind != Kind::List) {
        throw std::runtime_error(Place(list) + "a list should be here");
    }
    if (value.children.empty()) {
        _edits.push_back({value.begin + 1, value.end - 1, std::move(json)});
        return;
    }
    std::string separator = ", ";
    if (value.children.size() > 1) {
        const std::size_t previous = At(value.children[value.children.size() - 2]).end;
        // Copies what stands between the last two elements, comma included: appending 3 to a list
        // with 1 and 2 on lines of their own puts it on a new line with the same indent. Blanks
        // before the closing bracket stay behind the new element.
        separator = _text.substr(previous, At(value.children.back()).begin - previous);
    }
    const std::size_t end = At(value.children.back()).end;
    _edits.push_back({end, end, separator + json});
}

std::string JsonText::Edited() const {
    std::vector<Edit> edits = _edits;
    // Applies the edits from the back to the front, since a replacement shifts only what comes
    // after it. In `[1, 20]`, turning 20 into 5 and then 1 into 100 gives `[1, 5]` and `[100, 5]`,
    // with both recorded positions still right. The edited ranges must not overlap.
    std::ranges::sort(edits, [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    std::string text = _text;
    for (const Edit& edit : edits) {
        text.replace(edit.begin, edit.end - edit.begin, edit.replacement);
    }
    return text;
}

// The counterpart of ParseText: what it writes is read back as the same text. Bytes from 0x80 up
// pass through unchanged, so UTF-8 stays readable.
std::string JsonText::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\r':
            quoted += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

} // namespace Duskar::Tools
