/*
 * Spawns a handful of icons around a start point and tweens each to the target after a random
 * delay. Play makes each icon with MakeIcon, hands it to Fly for its motion, and on arrival
 * reports the index, destroys the icon and counts it.
 */
#include "Scripts/Base/Services/UiResourceFlyAnimatorService.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tweening/Sequence.h"

namespace Telvo::Ui::Utils {

using namespace Engine;

namespace {

constexpr float LongestDelayPerIcon = 0.05f;

Transform& MakeIcon(const ResourceFlyConfig& config, SceneObject& parent, const Vec3& from) {
    Image& icon = Instantiate(*config.iconTemplate, &parent);
    icon.sprite = config.iconSprite;
    icon.GetObject().SetActive(true);
    // Starts at scale 0, so that the icon grows into view while it waits for its flight.
    icon.GetTransform().SetLocalScale(Vec3(0));
    icon.GetTransform().SetPosition({Vec2(from) + config.spawnRadius * Random::InsideUnitCircle(), 0});
    return icon.GetTransform();
}

// The icon scales to its starting size during the delay, then moves and scales to its end size
// together over the configured duration.
Tween Fly(const ResourceFlyConfig& config, Transform& icon, const Vec3& to, float delay) {
    Tween::Scale(icon, config.startScaleMultiplier, delay);
    const Sequence flight(icon);
    flight.AppendInterval(delay)
        .Append(Tween::Position(icon, to, config.duration).WithEase(config.easeCurve))
        .Join(Tween::Scale(icon, config.endScaleMultiplier, config.duration));
    if (config.useRotation) {
        // Starts tilted by a random angle to either side and turns upright by the time it lands.
        icon.SetRotation(FromEuler({0, 0, Random::Range(-config.randomRotation.z, config.randomRotation.z)}));
        flight.Join(Tween::Rotation(icon, Vec3(0), config.duration));
    }
    return flight;
}

} // namespace

void UiResourceFlyAnimatorService::DeclareFields(Fields<UiResourceFlyAnimatorService>& fields) {
    fields.Add("uiRoot", &UiResourceFlyAnimatorService::uiRoot);
}

void UiResourceFlyAnimatorService::Play(const ResourceFlyConfig& config, const Vec3& from, const Vec3& to, int count,
                                        const OnItemArrived& onItemArrived, const std::function<void()>& onComplete) {
    // Shared by the callbacks, since they run after this method has returned.
    const auto arrived = std::make_shared<int>(0);
    for (int index = 0; index < count; ++index) {
        const Handle<Transform> icon = MakeIcon(config, uiRoot->GetObject(), from);
        // The window grows with the count: 10 icons leave at random moments within 0.5, and 20
        // within 1.
        const float delay = Random::Range(0.0f, static_cast<float>(count) * LongestDelayPerIcon);
        Fly(config, *icon, to, delay).OnComplete([=] {
            if (onItemArrived) {
                onItemArrived(index);
            }
            icon->GetObject().Destroy();
            // Arrivals are counted because the random delays let the icon with the highest index
            // land before others.
            if (++*arrived == count && onComplete) {
                onComplete();
            }
        });
    }
}

} // namespace Telvo::Ui::Utils
