/*
 * Sends each log line to the console and, if it could be opened, to a file, through two separate
 * spdlog loggers. The console one is made first, because trouble with the file is reported there.
 * Neither sink locks, so lines must come from one thread at a time.
 */
#include "Desktop/Storage/FileLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace Desktop {
namespace {

std::unique_ptr<spdlog::logger> MakeLogger(spdlog::sink_ptr sink) {
    auto logger = std::make_unique<spdlog::logger>("", std::move(sink));
    logger->set_pattern("%H:%M:%S.%e %^[%l]%$ %v");
    // A log matters most after a crash.
    logger->flush_on(spdlog::level::info);
    return logger;
}

spdlog::level::level_enum Translate(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Info:
        return spdlog::level::info;
    case Engine::LogLevel::Warning:
        return spdlog::level::warn;
    case Engine::LogLevel::Error:
        break;
    }
    return spdlog::level::err;
}

} // namespace

FileLog::FileLog(const std::filesystem::path& file)
    : _console(MakeLogger(std::make_shared<spdlog::sinks::stdout_color_sink_st>())) {
    // Serves a failed opening and, as the error handler, later failed writes. The handler keeps
    // `this`, so the object must stay where it was built.
    const auto reportFailure = [this](const std::string& reason) {
        if (!std::exchange(_fileFailed, true)) {
            _console->error("[Log]: the log file can't be written: {}", reason);
        }
    };
    try {
        _file = MakeLogger(std::make_shared<spdlog::sinks::basic_file_sink_st>(file, true));
        _file->set_error_handler(reportFailure);
    } catch (const spdlog::spdlog_ex& error) {
        reportFailure(error.what());
    }
}

FileLog::~FileLog() = default;

void FileLog::Write(Engine::LogLevel level, std::string_view line) {
    // Goes in as plain text and not as a format, so braces in a line are printed as they stand.
    _console->log(Translate(level), line);
    if (_file) {
        _file->log(Translate(level), line);
    }
}

} // namespace Desktop
