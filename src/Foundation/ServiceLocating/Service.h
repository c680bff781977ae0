#pragma once

namespace Orvane::Foundation::Core::ServiceLocating {

/// Marks what the service locator can keep.
class Service {
public:
    virtual ~Service() = default;
};

} // namespace Orvane::Foundation::Core::ServiceLocating
