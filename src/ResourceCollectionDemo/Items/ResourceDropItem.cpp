/*
 * Plays a drop as a chain: `Setup` stores the target and places the icon, `StartDrop` scatters and
 * bounces it, `Rest` waits, and `Fly` carries it to its target. Before the flight, the tweens move
 * `_currentWorldPos`, a point in the world that `OnUpdate` projects onto the screen. From `Fly`
 * on, `_isFlyingToUI` stops the projection and the flight writes the transform's position itself.
 */
#include "ResourceCollectionDemo/Items/ResourceDropItem.h"

#include "Engine/Core/Random.h"
#include "Engine/Tweening/Sequence.h"

#include <numbers>

namespace ResourceCollectionDemo {

using namespace Engine;

namespace {

constexpr float PopInSeconds = 0.3f;
constexpr float PopAwaySeconds = 0.3f;
constexpr float LongestExtraRest = 0.2f;
constexpr float MinimalRest = 0.05f;

} // namespace

void ResourceDropItem::DeclareFields(Fields<ResourceDropItem>& fields) {
    fields.Add("iconImage", &ResourceDropItem::iconImage)
        .Add("rectTransform", &ResourceDropItem::rectTransform)
        .Add("dropRadius", &ResourceDropItem::dropRadius)
        .Add("groundY", &ResourceDropItem::groundY)
        .Add("firstBounceHeight", &ResourceDropItem::firstBounceHeight)
        .Add("dropDuration", &ResourceDropItem::dropDuration)
        .Add("minimalDropDuration", &ResourceDropItem::minimalDropDuration)
        .Add("popScale", &ResourceDropItem::popScale)
        .Add("delayOnGround", &ResourceDropItem::delayOnGround)
        .Add("flyDuration", &ResourceDropItem::flyDuration)
        .Add("arcHeight", &ResourceDropItem::arcHeight);
}

void ResourceDropItem::Setup(Handle<Sprite> icon, const Vec3& worldSpawnPoint, Canvas* /*canvas*/) {
    Begin(icon, worldSpawnPoint);
    StartDrop();
}

void ResourceDropItem::Setup(Handle<Sprite> icon, const Vec3& worldSpawnPoint, Canvas* /*canvas*/,
                             Handle<RectTransform> target, std::function<void()> onCompleted) {
    _target = target;
    _onCompleted = std::move(onCompleted);
    Begin(icon, worldSpawnPoint);
    StartDrop();
}

void ResourceDropItem::Setup(Handle<Sprite> icon, const Vec3& worldSpawnPoint, Canvas* /*canvas*/, const Vec3& target,
                             std::function<void()> onCompleted, bool minimalDrop, float scaleFactor) {
    _targetPos = target;
    _onCompleted = std::move(onCompleted);
    Begin(icon, worldSpawnPoint);
    // This and the scale factor must be set before `StartDrop`, which picks its durations, radius
    // and scale from them at once.
    _minimalDrop = minimalDrop;
    _scaleFactor = scaleFactor;
    StartDrop();
}

void ResourceDropItem::Begin(Handle<Sprite> icon, const Vec3& worldSpawnPoint) {
    _mainCam = Camera::Main();
    // Without an icon, the image keeps the sprite it has.
    if (iconImage && icon) {
        iconImage->sprite = icon;
    }
    _currentWorldPos = worldSpawnPoint;
    PlaceOnScreen();
}

void ResourceDropItem::PlaceOnScreen() {
    if (_mainCam) {
        const Vec3 screen = _mainCam->WorldToScreen(_currentWorldPos);
        Moved().SetPosition({screen.x, screen.y, 0});
    }
}

void ResourceDropItem::StartDrop() {
    const float time = _minimalDrop ? minimalDropDuration : dropDuration;
    const auto getPosition = [this] { return _currentWorldPos; };

    // Only the direction is random: once normalized, it puts the landing point a full `dropRadius`
    // away, 3 by default, or 1.5 for a minimal drop.
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    const float radius = _minimalDrop ? dropRadius / 2 : dropRadius;
    const Vec3 scattered = _currentWorldPos + Vec3(direction.x, 0, direction.y) * radius;
    // The extra 0.2 seconds match the two short bounces below, so the sideways drift ends with the
    // last landing. By default that is 0.6 + 0.2 = 0.8 seconds, against 0.24 + 0.18 + 0.18 + 0.1 +
    // 0.1 for the height.
    Tween::Progress(*this, _minimalDrop ? time : time + 0.2f,
                    [this, from = Vec2(_currentWorldPos.x, _currentWorldPos.z),
                     to = Vec2(scattered.x, scattered.z)](float progress) {
                        _currentWorldPos.x = from.x + (to.x - from.x) * progress;
                        _currentWorldPos.z = from.y + (to.y - from.y) * progress;
                    });

    const auto height = [this, getPosition](float to, float seconds, Ease ease) {
        return Tween::Value(
                   *this, [getPosition] { return getPosition().y; }, [this](float y) { _currentWorldPos.y = y; }, to,
                   seconds)
            .WithEase(ease);
    };
    const Sequence bounces(*this);
    bounces.Append(height(groundY, 0.4f * time, Ease::InQuad))
        .Append(height(groundY + firstBounceHeight, 0.3f * time, Ease::OutQuad));
    // A minimal drop stops after the first two legs, at the top of its bounce: 0.7 of 0.05
    // seconds, or 0.035. It then rests and leaves from `firstBounceHeight` above the ground.
    if (!_minimalDrop) {
        bounces.Append(height(groundY, 0.3f * time, Ease::InQuad))
            .Append(height(groundY + 0.3f, 0.1f, Ease::OutQuad))
            .Append(height(groundY, 0.1f, Ease::InQuad));
    }
    bounces.AppendCallback([this] { Rest(); });

    Transform& moved = Moved();
    moved.SetLocalScale(Vec3(0));
    // `OutBack` overshoots the final scale slightly before settling on it, which gives the pop.
    Tween::Scale(moved, Vec3(popScale * _scaleFactor), PopInSeconds).WithEase(Ease::OutBack);
    if (!_minimalDrop) {
        moved.SetLocalRotation(FromEuler({0, 0, Random::Range(-45.0f, 45.0f)}));
        Tween::LocalRotation(moved, {0, 0, 360}, dropDuration, Turn::Full);
    }
}

void ResourceDropItem::Rest() {
    // By default a full drop rests between 0.35 and 0.55 seconds, so items that land together do
    // not all leave together.
    const float rest = _minimalDrop ? MinimalRest : delayOnGround + Random::Range(0.0f, LongestExtraRest);
    Tween::DelayedCall(*this, rest, [this] {
        // Decided only now, when the rest is over; the callback stored by `Setup` plays no part in
        // the branch without a target.
        if (!HasTarget()) {
            Tween::Scale(Moved(), Vec3(0), PopAwaySeconds).OwnedBy(*this).OnComplete([this] { GetObject().Destroy(); });
            return;
        }
        Fly();
    }).InUnscaledTime();
}

void ResourceDropItem::Fly() {
    // Has to be set before the flight moves anything, or `OnUpdate` would go on writing the
    // projected position over it.
    _isFlyingToUI = true;
    Transform& moved = Moved();
    Tween::LocalRotation(moved, {0, 0, 0}, 0.2f);
    const Vec3 start = moved.Position();
    const float grown = popScale * _scaleFactor;
    const Handle<Transform> handle = moved;
    Tween::Progress(*this, flyDuration,
                    [this, handle, start, grown](float u) {
                        // Looked up anew at each step, so that the path bends toward an element
                        // that moves. An element takes precedence over a fixed point, and with
                        // neither the icon stays put for that step.
                        std::optional<Vec3> end = _targetPos;
                        if (_target) {
                            end = _target->GetTransform().Position();
                        }
                        if (!end) {
                            return;
                        }
                        const float c = std::clamp(u, 0.0f, 1.0f);
                        // A straight line plus half a sine wave: the lift is zero at both ends and
                        // the full `arcHeight`, 250 by default, when `u` is 0.5.
                        handle->SetPosition(start + (*end - start) * c +
                                            Vec3(0, std::sin(std::numbers::pi_v<float> * u) * arcHeight, 0));
                        // Shrinks evenly to 0.5 on arrival; from the default 1.2 it is at 0.85
                        // halfway.
                        handle->SetLocalScale(Vec3(grown + (0.5f - grown) * c));
                    })
        .WithEase(Ease::InOutSine)
        .OnComplete([this] {
            // Reported before the destruction, while the item still exists.
            if (_onCompleted) {
                _onCompleted();
            }
            GetObject().Destroy();
        });
}

void ResourceDropItem::OnDestroy() {
    // The drop's scale and rotation tweens run on the moved transform, which need not be this
    // component's own, so they are ended here.
    Tween::KillAllOf(Moved());
}

} // namespace ResourceCollectionDemo
