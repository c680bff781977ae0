#pragma once

#include "Engine/Core/EnumNames.h"

#include <fmt/core.h>

#include <string>
#include <utility>

namespace Engine {

/// Text with "{}" or "{0}" placeholders, checked at compile time. Floats print in their shortest form.
template <class... Args>
using FormatText = fmt::format_string<Args...>;

template <class... Args>
std::string Format(FormatText<Args...> text, Args&&... args) {
    return fmt::format(text, std::forward<Args>(args)...);
}

/// How the game's log lines spell a flag.
constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace Engine
