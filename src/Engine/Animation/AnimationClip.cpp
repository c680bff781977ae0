#include "Engine/Animation/AnimationClip.h"

#include "Engine/Core/Format.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Engine {
namespace {

template <class Value>
struct Knot {
    float time;
    Value value;
};

/// The share of the way from `from` to `to` at which `time` lies; 0 where the two are one moment.
float Share(float time, float from, float to) {
    return to > from ? (time - from) / (to - from) : 0;
}

/// The Catmull-Rom curve from `b` to `c` that also heeds their neighbours `a` and `d`, built out of blends (the
/// Barry-Goldman pyramid), so that the same steps serve positions and rotations alike and uneven key times are fine.
template <class Value, class Blend>
Value CurveBetween(const Knot<Value>& a, const Knot<Value>& b, const Knot<Value>& c, const Knot<Value>& d, float time,
                   const Blend& blend) {
    const Value ab = blend(a.value, b.value, Share(time, a.time, b.time));
    const Value bc = blend(b.value, c.value, Share(time, b.time, c.time));
    const Value cd = blend(c.value, d.value, Share(time, c.time, d.time));
    const Value abc = blend(ab, bc, Share(time, a.time, c.time));
    const Value bcd = blend(bc, cd, Share(time, b.time, d.time));
    return blend(abc, bcd, Share(time, b.time, c.time));
}

void CheckKeys(const std::vector<Vec4>& keys, float length, bool loop, std::string_view what) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const float time = keys[i].x;
        if (time < 0 || time > length) {
            throw std::invalid_argument(Format("{} key {} lies outside the clip", what, i));
        }
        if (i > 0 && time <= keys[i - 1].x) {
            throw std::invalid_argument(Format("{} keys must come in order of time, each later than the last", what));
        }
        if (loop && time >= length && i == 0) {
            throw std::invalid_argument(Format("{} has no key before the end of the loop", what));
        }
    }
}

} // namespace

void AnimationClip::Event::DeclareFields(Fields<Event>& fields) {
    fields.Add("time", &Event::time).Add("operation", &Event::operation).Add("argument", &Event::argument);
}

void AnimationClip::Track::DeclareFields(Fields<Track>& fields) {
    fields.Add("path", &Track::path)
        .Add("position", &Track::position)
        .Add("rotation", &Track::rotation)
        .Add("scale", &Track::scale);
}

void AnimationClip::DeclareFields(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length)
        .Add("loop", &AnimationClip::loop)
        .Add("tracks", &AnimationClip::tracks)
        .Add("events", &AnimationClip::events);
}

void AnimationClip::OnAfterLoad() {
    if (!(length > 0)) {
        throw std::invalid_argument("length must be above 0");
    }
    _curves.clear();
    for (const Track& track : tracks) {
        CheckKeys(track.position, length, loop, "position of '" + track.path + "'");
        CheckKeys(track.rotation, length, loop, "rotation of '" + track.path + "'");
        CheckKeys(track.scale, length, loop, "scale of '" + track.path + "'");
        // In a loop the key at the end would repeat the one at 0.
        const auto kept = [&](const Vec4& key) { return !loop || key.x < length; };
        Curves& curves = _curves.emplace_back();
        for (const Vec4& key : track.position | std::views::filter(kept)) {
            curves.position.push_back({key.x, Vec3(key.y, key.z, key.w)});
        }
        for (const Vec4& key : track.scale | std::views::filter(kept)) {
            curves.scale.push_back({key.x, Vec3(key.y, key.z, key.w)});
        }
        for (const Vec4& key : track.rotation | std::views::filter(kept)) {
            Quat rotation = FromEuler({key.y, key.z, key.w});
            // Neighbours on the same side of the sphere of rotations, so that each blend takes the short way.
            if (!curves.rotation.empty() && glm::dot(curves.rotation.back().value, rotation) < 0) {
                rotation = -rotation;
            }
            curves.rotation.push_back({key.x, rotation});
        }
    }
    for (const Event& event : events) {
        if (event.time < 0 || event.time > length) {
            throw std::invalid_argument(Format("the event '{}' lies outside the clip", event.operation));
        }
        if (event.operation.empty()) {
            throw std::invalid_argument("an event needs an operation");
        }
    }
    // In order of time, and those of one moment in the order in which they are listed.
    std::vector<Event> sorted;
    for (Event& event : events) {
        sorted.insert(std::ranges::upper_bound(sorted, event.time, {}, &Event::time), std::move(event));
    }
    events = std::move(sorted);
}

float AnimationClip::LocalTime(float time) const {
    if (loop) {
        const float wrapped = std::fmod(time, length);
        return wrapped < 0 ? wrapped + length : wrapped;
    }
    return std::clamp(time, 0.0f, length);
}

template <class Value, class Blend>
Value AnimationClip::Through(const std::vector<Key<Value>>& keys, float time, const Blend& blend) const {
    const auto count = static_cast<std::ptrdiff_t>(keys.size());
    if (count == 1) {
        return keys.front().value;
    }
    if (!loop && time <= keys.front().time) {
        return keys.front().value;
    }
    if (!loop && time >= keys.back().time) {
        return keys.back().value;
    }
    // The key that `index` counts to, in a loop through the keys of all passes, or with phantoms past the ends that
    // hold the end keys.
    const auto at = [&](std::ptrdiff_t index) -> Knot<Value> {
        if (loop) {
            const std::ptrdiff_t pass = index >= 0 ? index / count : -((-index + count - 1) / count);
            const Key<Value>& key = keys[static_cast<std::size_t>(index - pass * count)];
            return {key.time + static_cast<float>(pass) * length, key.value};
        }
        if (index < 0) {
            return {2 * keys[0].time - keys[1].time, keys[0].value};
        }
        if (index >= count) {
            const Key<Value>& last = keys[static_cast<std::size_t>(count - 1)];
            return {2 * last.time - keys[static_cast<std::size_t>(count - 2)].time, last.value};
        }
        return {keys[static_cast<std::size_t>(index)].time, keys[static_cast<std::size_t>(index)].value};
    };
    // The last key at or before `time`; -1, the last key of the pass before, when the loop has not reached the first.
    const std::ptrdiff_t from =
        std::ranges::upper_bound(keys, time, {}, &Key<Value>::time) - keys.begin() - std::ptrdiff_t{1};
    return CurveBetween(at(from - 1), at(from), at(from + 1), at(from + 2), time, blend);
}

AnimationClip::Sample AnimationClip::Evaluate(std::size_t track, float time) const {
    const Curves& curves = _curves.at(track);
    time = LocalTime(time);
    const auto mix = [](const Vec3& a, const Vec3& b, float t) { return Lerp(a, b, t); };
    const auto turn = [](const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, t); };
    Sample sample;
    if (!curves.position.empty()) {
        sample.position = Through(curves.position, time, mix);
    }
    if (!curves.rotation.empty()) {
        sample.rotation = Through(curves.rotation, time, turn);
    }
    if (!curves.scale.empty()) {
        sample.scale = Through(curves.scale, time, mix);
    }
    return sample;
}

} // namespace Engine
