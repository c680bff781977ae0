#pragma once

#include "Engine/Core/Handle.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {

/// Keeps released objects for reuse. It does not own them: one that is destroyed while it waits is passed over.
template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<Handle<T>()> create;
        std::function<void(T&)> onGet = {};
        std::function<void(T&)> onRelease = {};
        /// The room made at first; no object is made in advance.
        std::size_t defaultCapacity = 10;
        /// An object released while this many are waiting is dropped.
        std::size_t maxSize = 10000;
    };

    explicit ObjectPool(Options options) : _options(std::move(options)) { _waiting.reserve(_options.defaultCapacity); }

    Handle<T> Get() {
        Handle<T> object;
        while (!object && !_waiting.empty()) {
            object = _waiting.back();
            _waiting.pop_back();
        }
        if (!object) {
            object = _options.create();
        }
        if (_options.onGet) {
            _options.onGet(*object);
        }
        return object;
    }

    /// Throws when the pool already holds the object.
    void Release(Handle<T> object) {
        if (std::ranges::find(_waiting, object) != _waiting.end()) {
            throw std::logic_error("an object was released to a pool that already holds it");
        }
        if (_options.onRelease) {
            _options.onRelease(*object);
        }
        if (_waiting.size() < _options.maxSize) {
            _waiting.push_back(object);
        }
    }

private:
    Options _options;
    std::vector<Handle<T>> _waiting;
};

} // namespace Engine
