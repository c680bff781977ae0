#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Names one life of one object: a slot and the generation that the slot had when the object was made.
/// An id can always be asked whether its object still exists, also after the launch that made it has ended.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsSet() const { return generation != 0; }
    bool IsAlive() const;
    /// True once the object is gone. An id that was never set has nothing to lose, so it never expires.
    bool HasExpired() const { return IsSet() && !IsAlive(); }

    bool operator==(const ObjectId&) const = default;
};

/// Holds an id for as long as it lives. Main thread only.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    ObjectId Id() const { return _id; }

    /// How many objects, routines and tweens exist; for watching that nothing piles up.
    static std::size_t Count();

private:
    friend struct ObjectId;

    /// The current generation of every slot. A bare pointer, so that the test is two loads and needs no set-up.
    static inline const std::uint32_t* _generations = nullptr;

    ObjectId _id;
};

inline bool ObjectId::IsAlive() const {
    return IsSet() && Lifetime::_generations[slot] == generation;
}

} // namespace Engine
