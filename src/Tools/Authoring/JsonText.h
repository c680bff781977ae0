#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Duskar::Tools {

/// A JSON text that can be changed in place: each value remembers where it stands in the text, and an edit replaces
/// only that stretch, so that everything around it keeps its bytes, its spacing and its order.
///
/// Edits are gathered and applied together by `Edited`; they must not overlap. Values are addressed by index into
/// `Values()`, which stays valid while edits are gathered.
class JsonText {
public:
    enum class Kind { Null, Bool, Number, Text, List, Object };

    struct Value {
        Kind kind = Kind::Null;
        /// The value's own stretch of the text, from its first to one past its last character.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// For a text, the text; for a number, its characters as written.
        std::string scalar;
        bool boolean = false;
        /// For a list, its elements; for an object, its members' values, beside `names`.
        std::vector<int> children;
        std::vector<std::string> names;
        /// Where each member's name begins.
        std::vector<std::size_t> nameBegins;
    };

    /// Throws `std::runtime_error` naming `name` and the line for text that is not JSON or repeats a member.
    static JsonText Parse(std::string text, std::string name);
    /// The file's text, parsed as `Parse` does; also throws for a file that cannot be read.
    static JsonText Read(const std::filesystem::path& path, std::string name);

    const std::string& Name() const { return _name; }
    const std::string& Text() const { return _text; }
    const Value& At(int index) const { return _values.at(static_cast<std::size_t>(index)); }
    int Root() const { return 0; }
    /// -1 when `object` is not an object or lacks the member.
    int Member(int object, std::string_view name) const;
    /// The number as a whole number; throws when the value is not one.
    long long WholeNumber(int index) const;
    /// "file: line N: ", for an error message about a value.
    std::string Place(int index) const;

    /// Replaces the value with `json`, which must be a JSON value.
    void Replace(int index, std::string json);
    /// Adds a member in front of the object's first member, in the object's own style of spacing.
    void InsertFirstMember(int object, std::string_view name, const std::string& json);
    /// Adds an element at the end of the list, spaced as the list's last two elements are.
    void AppendElement(int list, std::string json);
    bool IsEdited() const { return !_edits.empty(); }
    /// The text with every edit applied.
    std::string Edited() const;

    /// A JSON text literal of `text`.
    static std::string Quote(std::string_view text);

private:
    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::string replacement;
    };

    class Parser;

    std::string _text;
    std::string _name;
    std::vector<Value> _values;
    std::vector<Edit> _edits;
};

} // namespace Duskar::Tools
