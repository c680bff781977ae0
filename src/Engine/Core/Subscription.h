#pragma once

#include "Engine/Core/Lifetime.h"

#include <memory>

namespace Engine {

namespace Detail {

/// What an event knows about one handler, whatever its arguments.
struct Subscriber {
    explicit Subscriber(ObjectId ownerId) : owner(ownerId) { ++count; }
    ~Subscriber() { --count; }
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;

    bool IsActive() const { return !ended && !owner.HasExpired(); }

    static inline std::size_t count = 0;
    ObjectId owner;
    bool ended = false;
};

} // namespace Detail

/// The means to end one subscription early. Dropping it changes nothing, and it may outlive the event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Subscriber> subscriber) : _subscriber(std::move(subscriber)) {}

    void End() const {
        if (const auto subscriber = _subscriber.lock()) {
            subscriber->ended = true;
        }
    }

    /// How many handlers all events hold; for watching that nothing piles up.
    static std::size_t Count() { return Detail::Subscriber::count; }

private:
    std::weak_ptr<Detail::Subscriber> _subscriber;
};

} // namespace Engine
