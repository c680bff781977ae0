#pragma once

#include "Engine/Tweening/Ease.h"
#include "Engine/UI/Label.h"

namespace ResourceCollectionDemo {

/// A pooled damage number in the world: it rises, grows and fades, then deactivates its object, which hands it back
/// to the pool. The label sits on a child, which takes the growth and the tilt, so that the object itself can be
/// turned to the camera.
class FloatingText : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<FloatingText>& fields);

    /// Stops whatever is left of the last showing first.
    void Show(const std::string& content, const Engine::Color& colour, const Engine::Vec3& position);

    Engine::Handle<Engine::Label> text;
    float floatDuration = 0.75f;
    float minFloatHeight = 1.5f;
    float maxFloatHeight = 2.5f;
    /// The largest random offset of the start along X and Y.
    Engine::Vec2 spawnPointOffsetRange{0.5f, 0.3f};
    float rotationMin = -15;
    float rotationMax = 15;
    float startScale = 1.2f;
    Engine::Ease moveEase = Engine::Ease::OutBack;
    Engine::Ease fadeEase = Engine::Ease::InQuad;

private:
    void OnDisable() override { StopTweens(); }
    void StopTweens() const;
};

} // namespace ResourceCollectionDemo
