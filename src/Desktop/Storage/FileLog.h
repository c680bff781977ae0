#pragma once

#include "Engine/Device/LogSink.h"

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace Desktop {

/// Prints each line and writes it to this launch's log file. When the file fails, that is said once.
class FileLog final : public Engine::LogSink {
public:
    /// Replaces the last launch's file.
    explicit FileLog(const std::filesystem::path& file);
    ~FileLog() override;

    void Write(Engine::LogLevel level, std::string_view line) override;

private:
    std::unique_ptr<spdlog::logger> _console;
    std::unique_ptr<spdlog::logger> _file;
    bool _fileFailed = false;
};

} // namespace Desktop
