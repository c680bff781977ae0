#pragma once

#include "Engine/Core/Format.h"
#include "Engine/Device/LogSink.h"

#include <exception>

/// The log of the running launch; outside a launch, lines go to the standard error stream. Main thread only.
namespace Engine::Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(FormatText<Args...> text, Args&&... args) {
    Write(LogLevel::Info, Format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(FormatText<Args...> text, Args&&... args) {
    Write(LogLevel::Warning, Format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(FormatText<Args...> text, Args&&... args) {
    Write(LogLevel::Error, Format(text, std::forward<Args>(args)...));
}

/// Logs an error that nobody handled; `source` says what it escaped from.
void Unhandled(std::string_view source, const std::exception_ptr& error);

/// Runs `action`, and logs an error that escapes it.
template <class Action>
void Guarded(std::string_view source, const Action& action) {
    try {
        action();
    } catch (...) {
        Unhandled(source, std::current_exception());
    }
}

} // namespace Engine::Log
