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

    Subscription Subscribe(const Object& owner, const Handler& handler) const {
        return Greet(_changed.Subscribe(owner, handler), handler);
    }
    Subscription Subscribe(const Handler& handler) const { return Greet(_changed.Subscribe(handler), handler); }

private:
    Subscription Greet(Subscription subscription, const Handler& handler) const {
        handler(_value);
        return subscription;
    }

    T _value;
    mutable Event<const T&> _changed;
};

} // namespace Engine
