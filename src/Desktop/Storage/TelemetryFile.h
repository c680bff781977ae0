#pragma once

#include "Engine/Device/LogSink.h"
#include "Engine/Device/Telemetry.h"

#include <filesystem>

namespace Desktop {

/// Both services on a desktop: each call becomes one JSON line of a file, and nothing leaves the machine.
/// A full file is renamed to "<name>.1", replacing the one before. The first write that fails is logged.
class TelemetryFile final : public Engine::AnalyticsService, public Engine::AttributionService {
public:
    static constexpr std::uintmax_t LargestSize = 2 << 20;

    TelemetryFile(std::filesystem::path file, Engine::LogSink& log) : _file(std::move(file)), _log(log) {}

    void Initialize() override { Append("analytics", "initialize", "", {}); }
    void SetCustomerUserId(const std::string& id) override { Append("attribution", "setCustomerUserId", id, {}); }
    void SendEvent(const std::string& name, const Engine::TelemetryFields& values) override {
        Append("attribution", "event", name, values);
    }

private:
    void Append(std::string_view service, std::string_view call, std::string_view name,
                const Engine::TelemetryFields& fields);

    std::filesystem::path _file;
    Engine::LogSink& _log;
    bool _hasFailed = false;
};

} // namespace Desktop
