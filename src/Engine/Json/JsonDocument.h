#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Members keep their order, and numbers are floats, so that 0.1f is written as 0.1.
/// Only the sources in this folder see the full definition, which is slow to compile.
using JsonValue =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// Text that is not JSON, or JSON that is not what its reader expects. The message names the file and the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON text in memory.
class JsonDocument {
public:
    /// A document holding null, to write into.
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    /// Refuses repeated member names and absurd nesting too. `name` opens every error message; it may be empty.
    static JsonDocument Parse(std::string_view text, std::string name = {});

    std::string ToCompactText() const;
    std::string ToIndentedText() const;

    /// "file: list[2].member: ", for the start of an error message about one of this document's values.
    std::string DescribePlace(const JsonValue& value) const;

    JsonValue& Root() { return *_root; }
    const JsonValue& Root() const { return *_root; }

private:
    std::string _name;
    std::unique_ptr<JsonValue> _root;
};

} // namespace Engine
