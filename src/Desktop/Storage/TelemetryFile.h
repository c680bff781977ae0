#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Device/LogSink.h"
#include "Engine/Device/Telemetry.h"

#include <filesystem>
#include <variant>

namespace Desktop {

/// Both services on a desktop: each call becomes one JSON line of a file, and nothing leaves the machine.
/// A full file is renamed to "<name>.1", replacing the one before. The first write that fails is logged.
class TelemetryFile final : public Engine::AnalyticsService, public Engine::AttributionService {
public:
    static constexpr std::uintmax_t LargestSize = 2 << 20;

    TelemetryFile(std::filesystem::path file, Engine::LogSink& log) : _file(std::move(file)), _log(log) {}

    void Initialize() override { Append("analytics", "initialize", "", {}); }
    void NewDesignEvent(const std::string& eventName, const Engine::TelemetryFields& customFields,
                        bool mergeFields) override {
        Append("analytics", "designEvent", eventName, customFields, {{"merge", mergeFields}});
    }
    void NewProgressionEvent(Engine::ProgressionStatus status, const std::string& progression,
                             const Engine::TelemetryFields& customFields, bool mergeFields) override {
        Append("analytics", "progressionEvent", progression, customFields,
               {{"status", Engine::NameOf(status)}, {"merge", mergeFields}});
    }
    void SetCustomerUserId(const std::string& id) override { Append("attribution", "setCustomerUserId", id, {}); }
    void SendEvent(const std::string& name, const Engine::TelemetryFields& values) override {
        Append("attribution", "event", name, values);
    }

private:
    /// What a call says besides its name and fields.
    using Extra = std::vector<std::pair<std::string, std::variant<std::string, bool>>>;

    void Append(std::string_view service, std::string_view call, std::string_view name,
                const Engine::TelemetryFields& fields, const Extra& extra = {});

    std::filesystem::path _file;
    Engine::LogSink& _log;
    bool _hasFailed = false;
};

} // namespace Desktop
