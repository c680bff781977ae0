#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Scripts/Core/Combat/Weapons/FloatingStonesModelPresenter.h"
#include "Scripts/Core/Combat/Weapons/PlayerWeaponSlotPresenterBase.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"

namespace Telvo::Gameplay {
class CoreGameParticlesService;
}

namespace Duskar::Core::Combat {

class WeaponDataController;

/// Presents one floating stone: it follows its orbit placeholder on the active body and shows the equipped weapon's
/// spinning model. An attack lifts a copy of the stone, hurls it along a curve at where the target was, and reports
/// the hit when the copy lands; the stone then grows back in its place.
class FloatingStoneWeaponSlot final : public PlayerWeaponSlotPresenterBase {
public:
    static void DeclareFields(Engine::Fields<FloatingStoneWeaponSlot>& fields);

    void Setup(int weaponId) override;
    Engine::Task<> PlayAttackAnimation(Engine::Handle<Engine::Transform> targetPoint, std::function<void()> onHit,
                                       std::function<void()> onAllowedToCountForCooldown) override;

private:
    void OnUpdate() override;

    Telvo::Gameplay::ThingProvider<Engine::Handle<Engine::Transform>> stoneProvider;
    Engine::Handle<Engine::AudioClip> stoneExplodeSfx;
    Engine::Handle<Engine::AudioClip> goingUpSfx;
    Engine::Handle<FloatingStonesModelPresenter> modelPresenter;

    float _movementLerpValue = 15;
    Engine::PlayOptions _hitMomentSfxOptions;
    Engine::Handle<Engine::SceneObject> _model;
    Telvo::Gameplay::CoreGameParticlesService* _particlesService = nullptr;
    const WeaponDataController* _weaponDataController = nullptr;
};

} // namespace Duskar::Core::Combat
