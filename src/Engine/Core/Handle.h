#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

#include <concepts>
#include <cstddef>

namespace Engine {

/// Raises the error for using a handle whose object is gone or was never set.
[[noreturn]] void ThrowDeadHandle(std::string_view typeName, bool wasSet);

/// A reference to an `Object` that does not keep it alive and never dangles.
///
/// It converts to true while the object exists. `->` and `*` on a dead or empty handle throw, and the engine logs the
/// error where the callback or routine ends. `T` may be an interface that the object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Handle(U& object) : _id(object.Id()), _object(&object) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : _id(object != nullptr ? object->Id() : ObjectId()), _object(object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : _id(other.Id()), _object(other.Get()) {}

    /// The object, or null. Don't keep the pointer beyond the current callback, nor across a `co_await`.
    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    ObjectId Id() const { return _id; }

    explicit operator bool() const { return _id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) [[unlikely]] {
            ThrowDeadHandle(TypeName<T>(), _id.IsSet());
        }
        return *_object;
    }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Handle& other) const { return _id == other._id; }

private:
    ObjectId _id;
    T* _object = nullptr;
};

template <class T>
Handle(T&) -> Handle<T>;

} // namespace Engine
