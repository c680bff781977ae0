#pragma once

#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Where log lines go. Writing never throws.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

} // namespace Engine
