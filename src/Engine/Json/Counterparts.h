#pragma once

#include "Engine/Core/Object.h"

#include <unordered_map>

namespace Engine {

/// While a tree of objects is copied: which copy stands for which original.
class Counterparts {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(original.Id().slot, &copy); }

    /// Null for an object outside the copied tree.
    Object* Find(ObjectId original) const {
        const auto found = original.IsAlive() ? _copies.find(original.slot) : _copies.end();
        return found != _copies.end() ? found->second : nullptr;
    }

private:
    std::unordered_map<std::uint32_t, Object*> _copies;
};

} // namespace Engine
