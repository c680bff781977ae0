#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

#include <functional>

namespace ResourceCollectionDemo {

/// A loot icon on the screen canvas that acts out something dropped in the world: it scatters over the ground around
/// where it fell, bounces, rests a moment, then either flies along an arc to a target and reports its arrival, or,
/// with no target, pops away. It destroys its own object at the end.
class ResourceDropItem : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<ResourceDropItem>& fields);

    /// No target: it pops away after landing.
    void Setup(Engine::Handle<Engine::Sprite> icon, const Engine::Vec3& worldSpawnPoint, Engine::Canvas* canvas);
    /// Flies to an element, following it should it move.
    void Setup(Engine::Handle<Engine::Sprite> icon, const Engine::Vec3& worldSpawnPoint, Engine::Canvas* canvas,
               Engine::Handle<Engine::RectTransform> target, std::function<void()> onCompleted);
    /// Flies to a point of the screen; a minimal drop is short, without spin and without the last bounces.
    void Setup(Engine::Handle<Engine::Sprite> icon, const Engine::Vec3& worldSpawnPoint, Engine::Canvas* canvas,
               const Engine::Vec3& target, std::function<void()> onCompleted, bool minimalDrop, float scaleFactor);

    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::RectTransform> rectTransform;
    float dropRadius = 3;
    float groundY = 0;
    float firstBounceHeight = 1;
    float dropDuration = 0.6f;
    float minimalDropDuration = 0.05f;
    float popScale = 1.2f;
    float delayOnGround = 0.35f;
    float flyDuration = 0.7f;
    /// In screen units.
    float arcHeight = 250;

private:
    void OnUpdate() override {
        if (!_isFlyingToUI) {
            PlaceOnScreen();
        }
    }
    void OnDestroy() override;

    void Begin(Engine::Handle<Engine::Sprite> icon, const Engine::Vec3& worldSpawnPoint);
    void PlaceOnScreen();
    void StartDrop();
    void Rest();
    void Fly();
    bool HasTarget() const { return static_cast<bool>(_target) || _targetPos.has_value(); }
    Engine::Transform& Moved() const { return rectTransform ? rectTransform->GetTransform() : GetTransform(); }

    Engine::Vec3 _currentWorldPos;
    bool _isFlyingToUI = false;
    Engine::Handle<Engine::Camera> _mainCam;
    std::function<void()> _onCompleted;
    Engine::Handle<Engine::RectTransform> _target;
    std::optional<Engine::Vec3> _targetPos;
    bool _minimalDrop = false;
    float _scaleFactor = 1;
};

} // namespace ResourceCollectionDemo
