#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

/// A value that tells its subscribers when it changes, and hands a new subscriber the current value at once.
/// Give out a `const Observable&` to let others read and subscribe but not set.
template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;

    explicit Observable(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    /// Setting the value already held notifies nobody.
    void Set(T value) {
        if (!(_value == value)) {
            _value = std::move(value);
            // By reference: if a handler sets it again, the handlers after it are not left with the stale value.
            _changed.Raise(_value);
        }
    }

    Subscription Subscribe(const Object& owner, Handler handler) const { return Greet(std::move(handler), owner); }
    Subscription Subscribe(Handler handler) const { return Greet(std::move(handler)); }

private:
    template <class... Owner>
    Subscription Greet(Handler handler, const Owner&... owner) const {
        // Shared rather than copied, so that a handler with state of its own keeps what it learns from the greeting.
        const auto shared = std::make_shared<Handler>(std::move(handler));
        Subscription subscription = _changed.Subscribe(owner..., [shared](const T& value) { (*shared)(value); });
        (*shared)(_value);
        return subscription;
    }

    T _value;
    mutable Event<const T&> _changed;
};

} // namespace Engine
