#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Math/Rotations.h"

#include <optional>

namespace Engine {

/// A few seconds of motion for the pieces of a model: the local position, rotation and scale of objects below an
/// animator, and events at chosen moments. It is shared by every animator that plays it and never changes once loaded.
///
/// A key is `[seconds, x, y, z]`; rotations are Euler degrees, turned into rotations when the clip loads, and the
/// motion runs smoothly through the keys (a curve through each key and its neighbours, not straight lines). In a
/// looping clip the pose at `length` is the pose at 0, so a key at `length` is left out and its curve wraps round;
/// before its first key and after its last a clip that does not loop holds that key.
class AnimationClip final : public Asset {
public:
    /// What happens at a moment of the clip: the animator calls the operation of that name that a component on its
    /// own object declared with `Fields::Operation`, with the argument, or 0, when that operation takes one.
    struct Event {
        static void DeclareFields(Fields<Event>& fields);

        float time = 0;
        std::string operation;
        std::optional<int> argument;
    };

    /// The motion of one object, by its path below the animator's object ("Torso/Head"); empty for that object.
    struct Track {
        static void DeclareFields(Fields<Track>& fields);

        std::string path;
        std::vector<Vec4> position;
        std::vector<Vec4> rotation;
        std::vector<Vec4> scale;
    };

    /// What a track makes of its object at one moment; each value is missing when the track does not move it.
    struct Sample {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        std::optional<Vec3> scale;
    };

    static void DeclareFields(Fields<AnimationClip>& fields);
    void OnAfterLoad();

    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In the order of their times.
    const std::vector<Event>& Events() const { return events; }

    /// `time` is in seconds and may lie beyond the clip: a looping clip wraps it, another clamps it.
    Sample Evaluate(std::size_t track, float time) const;
    /// Wrapped or clamped as above.
    float LocalTime(float time) const;

private:
    template <class Value>
    struct Key {
        float time;
        Value value;
    };
    /// One track's keys, ready to be sampled.
    struct Curves {
        std::vector<Key<Vec3>> position;
        std::vector<Key<Quat>> rotation;
        std::vector<Key<Vec3>> scale;
    };

    template <class Value, class Blend>
    Value Through(const std::vector<Key<Value>>& keys, float time, const Blend& blend) const;

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    std::vector<Curves> _curves;
};

} // namespace Engine
