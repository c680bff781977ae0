#pragma once

#include "Engine/Core/TypeName.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

/// An `enum class` whose values lie in 0 to 31. Its names are taken from the compiler, so no list repeats them.
template <class E>
concept NamedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

namespace Detail {

inline constexpr int EnumValueLimit = 32;

template <auto Value>
constexpr std::string_view EnumeratorName() {
    // A value without a name is spelt as a cast: "(Scope::Kind)4".
    const std::string_view spelling = TemplateArgumentOf(__PRETTY_FUNCTION__);
    const std::string_view name = WithoutScope(spelling);
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}

template <class E>
inline constexpr auto EnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, EnumValueLimit>());

} // namespace Detail

/// The names by value; empty where a number names nothing.
template <NamedEnum E>
std::span<const std::string_view> EnumNames() {
    return Detail::EnumeratorNames<E>;
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    const auto names = EnumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() && !names[index].empty() ? std::string(names[index])
                                                         : std::to_string(static_cast<int>(value));
}

/// The value with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto names = EnumNames<E>();
    for (std::size_t value = 0; value < names.size(); ++value) {
        if (!name.empty() && names[value] == name) {
            return static_cast<E>(value);
        }
    }
    return std::nullopt;
}

} // namespace Engine
