#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Subscription.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// A list of handlers that run in subscription order.
///
/// While it is being raised, handlers may subscribe (the newcomer is first called by the next raise), unsubscribe (it
/// counts at once), raise it again, or destroy it. A handler's error stops the raise and reaches whoever raised it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes until `owner` is destroyed: the form for every handler that captures `this`.
    Subscription Subscribe(const Object& owner, Handler handler) { return Add(owner.Id(), std::move(handler)); }
    /// Subscribes for as long as the event exists.
    Subscription Subscribe(Handler handler) { return Add({}, std::move(handler)); }

    void Raise(Args... args) {
        const std::shared_ptr<const List> snapshot = _entries;
        if (!snapshot) {
            return;
        }
        for (const auto& entry : *snapshot) {
            if (entry->IsActive()) {
                entry->handler(args...);
            }
        }
    }

    void Clear() {
        if (const auto entries = std::exchange(_entries, nullptr)) {
            for (const auto& entry : *entries) {
                entry->ended = true;
            }
        }
    }

    ~Event() { Clear(); }

private:
    struct Entry : Detail::Subscriber {
        Entry(ObjectId ownerId, Handler function) : Subscriber(ownerId), handler(std::move(function)) {}
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    Subscription Add(ObjectId owner, Handler handler) {
        // A list is never changed once it is shared, so a raise under way keeps walking the one it began with.
        auto entries = std::make_shared<List>(_entries ? *_entries : List());
        std::erase_if(*entries, [](const auto& entry) { return !entry->IsActive(); });
        entries->push_back(std::make_shared<Entry>(owner, std::move(handler)));
        _entries = entries;
        return Subscription(entries->back());
    }

    std::shared_ptr<const List> _entries;
};

} // namespace Engine
