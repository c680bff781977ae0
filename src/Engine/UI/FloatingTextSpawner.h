#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/Particles/Gradient.h"
#include "Engine/UI/Label.h"

#include <optional>

namespace Engine {

/// Names a group of floating-text spawners, so that a request reaches those that are meant to show it.
struct FloatingTextChannel {
    static void DeclareFields(Fields<FloatingTextChannel>& fields) { fields.Add("name", &FloatingTextChannel::name); }

    std::string name;

    bool operator==(const FloatingTextChannel&) const = default;
};

/// A channel and the number within it that a request is for.
struct FloatingTextChannelData {
    static void DeclareFields(Fields<FloatingTextChannelData>& fields) {
        fields.Add("channel", &FloatingTextChannelData::channel).Add("index", &FloatingTextChannelData::index);
    }

    FloatingTextChannel channel;
    int index = 0;

    bool operator==(const FloatingTextChannelData&) const = default;
};

/// One short text to float up from a point of the world.
struct FloatingText {
    std::string text;
    Vec3 position;
    /// The way it rises; its length plays no part.
    Vec3 direction{0, 1, 0};
    /// Scales how far it rises.
    float intensity = 1;
    /// Seconds of game time. A spawner with a lifetime of its own uses that one unless this is forced.
    float lifetime = 1;
    bool forceLifetime = false;
    /// Replaces the gradient's colour, but not its fading.
    std::optional<Color> color;
    /// Its colour and alpha over its life.
    Gradient gradient = Gradient::Between(Colors::White, Color(1, 1, 1, 0));
    FloatingTextChannelData channel;
};

/// Shows floating texts: each rises from its point, eased to a stop, in the colours of its gradient, and facing the
/// way the main camera looks, then goes back to a pool below this object. The texts are copies of a label that stands
/// on a canvas of its own in the world; requests for another channel are ignored.
class FloatingTextSpawner final : public Component {
public:
    static void DeclareFields(Fields<FloatingTextSpawner>& fields);

    /// False, and nothing shown, for a request on another channel or a spawner without a template.
    bool Show(const FloatingText& request);
    /// The texts on screen now.
    std::size_t ShownCount() const { return _shown.size(); }

    Handle<Label> templateLabel;
    FloatingTextChannelData channel;
    /// In units, at intensity 1.
    float riseDistance = 1.5f;
    /// Seconds; 0 takes each request's.
    float lifetime = 0;

private:
    struct Shown {
        Handle<Label> label;
        FloatingText request;
        float life = 1;
        float age = 0;
    };

    void OnUpdate() override;
    ObjectPool<Label>& Pool();

    std::optional<ObjectPool<Label>> _pool;
    std::vector<Shown> _shown;
};

} // namespace Engine
