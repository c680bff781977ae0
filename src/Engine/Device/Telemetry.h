#pragma once

#include <string>
#include <utility>
#include <vector>

// The two services that hear how the game is played. No call throws.
namespace Engine {

/// Names and values, in order.
using TelemetryFields = std::vector<std::pair<std::string, std::string>>;

enum class ProgressionStatus { Start, Complete, Fail };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    /// `mergeFields` asks that the fields join those that the service keeps for the player.
    virtual void NewDesignEvent(const std::string& eventName, const TelemetryFields& customFields,
                                bool mergeFields) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression,
                                     const TelemetryFields& customFields, bool mergeFields) = 0;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name, const TelemetryFields& values) = 0;
};

AnalyticsService& Analytics();
AttributionService& Attribution();

} // namespace Engine
