#pragma once

#include "Engine/Device/LogSink.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// Keeps the log for a test to look at.
class RecordingLog final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel level, std::string_view line) override {
        (level == Engine::LogLevel::Error ? _errors : _lines).emplace_back(line);
    }

    /// The information lines and warnings since the last call.
    std::vector<std::string> TakeLines() { return std::exchange(_lines, {}); }
    /// The errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

} // namespace Testing
