/*
 * Turns each telemetry call into one line of JSON and appends it to a file, which is opened anew
 * for each line. A full file is renamed before the line is written. Whatever goes wrong is caught
 * here, so a caller carries on as if the call had worked.
 */
#include "Desktop/Storage/TelemetryFile.h"

#include "Engine/Core/Format.h"
#include "Engine/Json/JsonWriter.h"

#include <fstream>

namespace Desktop {
namespace fs = std::filesystem;

void TelemetryFile::Append(std::string_view service, std::string_view call, std::string_view name,
                           const Engine::TelemetryFields& fields, const Extra& extra) {
    try {
        Engine::JsonDocument line;
        const Engine::JsonSettings settings;
        const Engine::JsonWriter writer(line, settings);
        writer.BeginObject();
        writer.AddMember("service").Text(service);
        writer.AddMember("call").Text(call);
        writer.AddMember("name").Text(name);
        // These go beside "name" and not into "fields", so a field of the game's called "merge"
        // can't clash with the flag.
        for (const auto& [key, value] : extra) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                writer.AddMember(key).Text(*text);
            } else {
                writer.AddMember(key).Bool(std::get<bool>(value));
            }
        }
        const Engine::JsonWriter values = writer.AddMember("fields");
        values.BeginObject();
        for (const auto& [key, value] : fields) {
            values.AddMember(key).Text(value);
        }

        // The size is looked at before the write, so the last line may pass the limit: at 2097151
        // bytes one more whole line goes in, and the call after it renames the file. A missing
        // file is ruled out first because file_size would throw.
        if (fs::exists(_file) && fs::file_size(_file) >= LargestSize) {
            fs::rename(_file, fs::path(_file) += ".1");
        }
        // Without the flush, a full disk might show only when the stream closes, after the test.
        if (!(std::ofstream(_file, std::ios::app) << line.ToCompactText() + "\n" << std::flush)) {
            throw std::runtime_error("the write failed");
        }
    } catch (const std::exception& error) {
        // Later calls still try to write, in silence if they fail.
        if (!std::exchange(_hasFailed, true)) {
            _log.Write(Engine::LogLevel::Error,
                       Engine::Format("[Telemetry]: {} can't be written: {}", _file.native(), error.what()));
        }
    }
}

} // namespace Desktop
