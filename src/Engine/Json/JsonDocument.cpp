/*
 * Parses JSON text into a tree of values, writes it back as text, and describes where in the tree
 * a value stands. Depth and repeated names are checked from the parser's callback while the text
 * is being read, and the library's parse errors are turned into JsonError. A place is found only
 * when asked for, by searching the tree for the value's address.
 */
#include "Engine/Json/JsonDocument.h"

#include "Engine/Core/Format.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// Copying and writing a value recurse, so depth must be bounded before a document is built.
constexpr int DeepestNesting = 100;

std::string AsPrefix(const std::string& text) {
    return text.empty() ? text : text + ": ";
}

/// The library's message without its "[json.exception...] " tag.
std::string_view Explain(const JsonValue::exception& error) {
    const std::string_view message = error.what();
    return message.substr(message.find("] ") + 2);
}

// Searches depth first, growing the path on the way down and cutting it back after each miss. The
// third element of "list" gives "list[2]", and its member "a" gives "list[2].a". The root itself
// leaves the path empty.
bool FindPath(const JsonValue& from, const JsonValue& target, std::string& path) {
    if (&from == &target) {
        return true;
    }
    if (!from.is_structured()) {
        return false;
    }
    const std::size_t length = path.size();
    for (const auto& item : from.items()) {
        path += from.is_array() ? Format("[{}]", item.key()) : Format("{}{}", path.empty() ? "" : ".", item.key());
        if (FindPath(item.value(), target, path)) {
            return true;
        }
        path.resize(length);
    }
    return false;
}

} // namespace

JsonDocument::JsonDocument() : _root(std::make_unique<JsonValue>()) {}
// Defaulted here, where JsonValue is complete, as unique_ptr needs that to delete it.
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonDocument JsonDocument::Parse(std::string_view text, std::string name) {
    std::vector<std::vector<std::string>> openObjects;
    const auto inspect = [&](int depth, JsonValue::parse_event_t event, const JsonValue& parsed) {
        if (depth > DeepestNesting) {
            throw JsonError(Format("{}nested more than {} deep", AsPrefix(name), DeepestNesting));
        }
        if (event == JsonValue::parse_event_t::object_start) {
            // One list of names per open object, so a name may recur in a nested object but not
            // within the same one.
            openObjects.emplace_back();
        } else if (event == JsonValue::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == JsonValue::parse_event_t::key) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (std::ranges::find(openObjects.back(), key) != openObjects.back().end()) {
                throw JsonError(Format("{}the member '{}' is given twice in one object", AsPrefix(name), key));
            }
            openObjects.back().push_back(key);
        }
        // False would make the parser discard the value.
        return true;
    };

    JsonDocument document;
    try {
        *document._root = JsonValue::parse(text, inspect);
    } catch (const JsonValue::exception& error) {
        // Only the library's errors get their prefix here. A JsonError from the callback is of
        // another type and passes by with the prefix it already has.
        throw JsonError(Format("{}{}", AsPrefix(name), Explain(error)));
    }
    // Moved only now, as the callback and the handler above still need the name.
    document._name = std::move(name);
    return document;
}

std::string JsonDocument::ToCompactText() const {
    return _root->dump();
}

std::string JsonDocument::ToIndentedText() const {
    return _root->dump(2) + "\n";
}

std::string JsonDocument::DescribePlace(const JsonValue& value) const {
    // Searching on failure spares every successful read the cost of tracking where it is.
    std::string path;
    FindPath(*_root, value, path);
    return AsPrefix(_name) + AsPrefix(path);
}

} // namespace Engine
