/*
 * Makes a stone trail after its placeholder frame by frame and acts out an attack with a throwaway
 * copy, while the real model is hidden. Setup has to come before the first attack, because it
 * fills in the model and the particle service that PlayAttackAnimation uses without a check. The
 * attack is a coroutine, so handles are tested again after its waits. Whatever became of the
 * target or the copy, the flow then runs on to both callbacks and brings the model back.
 */
#include "Scripts/Core/Combat/Weapons/FloatingStoneWeaponSlot.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/CoreGameParticlesService.h"

#include <algorithm>

namespace Duskar::Core::Combat {

void FloatingStoneWeaponSlot::DeclareFields(Engine::Fields<FloatingStoneWeaponSlot>& fields) {
    fields.Inherit<PlayerWeaponSlotPresenterBase>()
        .Add("stoneProvider", &FloatingStoneWeaponSlot::stoneProvider)
        .Add("stoneExplodeSfx", &FloatingStoneWeaponSlot::stoneExplodeSfx)
        .Add("goingUpSfx", &FloatingStoneWeaponSlot::goingUpSfx)
        .Add("modelPresenter", &FloatingStoneWeaponSlot::modelPresenter);
}

void FloatingStoneWeaponSlot::Setup(int weaponId) {
    _particlesService = &ServiceLocator::Find<Telvo::Gameplay::CoreGameParticlesService>();
    _hitMomentSfxOptions = Engine::PlayOptions{};
    // The options were reset just above, so the offset does not pile up over several set-ups. Both
    // attack sounds share this one pitch shift.
    _hitMomentSfxOptions.pitch += Engine::Random::Range(-0.2F, 0.2F);
    _model = modelPresenter->Setup(weaponId);
    _weaponDataController = ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>().GetWeaponData(weaponId);
    // Spins are never stopped: a later set-up that shows the same model turns it faster.
    const float spinSeconds = 10.0F + static_cast<float>(Engine::Random::Range(-2, 5));
    Engine::Tween::RotationBy(_model->GetTransform(), {0, 360, 0}, spinSeconds)
        .WithEase(Engine::Ease::Linear)
        .WithLoops(Engine::Tween::Forever, Engine::Loop::Restart);
    // This builds on the present value, so the gain carries over from one set-up to the next.
    _movementLerpValue += static_cast<float>(Engine::Random::Range(0, 2));
}

void FloatingStoneWeaponSlot::OnUpdate() {
    const Engine::Handle<Engine::Transform>& placeholder = stoneProvider.GetActiveOne();
    if (!placeholder) {
        return;
    }
    const Engine::Vec3 from = GetTransform().Position();
    const Engine::Vec3 to = placeholder->Position();
    // Within 0.1 units the stone rests instead of chasing tiny changes.
    if (Engine::Distance(from, to) > 0.1F) {
        // The factor is the share of the way covered this frame: a value of 15 and a frame of 0.02
        // s give 0.3. The stone therefore slows down as it gets closer.
        GetTransform().SetPosition(Engine::Slerp(from, to, _movementLerpValue * Engine::Time::Delta()));
    }
}

Engine::Task<> FloatingStoneWeaponSlot::PlayAttackAnimation(Engine::Handle<Engine::Transform> targetPoint,
                                                            std::function<void()> onHit,
                                                            std::function<void()> onAllowedToCountForCooldown) {
    using Engine::Random::Range;
    // A local handle keeps this attack on one model: the one hidden here is the one shown again at
    // the end, even if Setup replaces _model during the waits.
    const Engine::Handle<Engine::SceneObject> model = _model;
    Engine::SceneObject& copy = Engine::Instantiate(*model, nullptr, Engine::Placement{GetTransform().Position()});
    copy.SetName("Floating_Temp");
    const Engine::Handle<Engine::Transform> flying = copy.GetTransform();

    Engine::Handle<FloatingStoneTrailPresenter> trail = _particlesService->FloatingStonesTrailPool().Get();
    trail->GetObject().SetParent(&copy);
    // Local to the copy, so this must follow the change of parent to centre the trail on the
    // stone.
    trail->GetTransform().SetLocalPosition({});
    if (_weaponDataController != nullptr) {
        trail->Setup(_weaponDataController->WeaponConfig().damageType);
    }
    model->SetActive(false);
    Engine::Sounds().Play(goingUpSfx, _hitMomentSfxOptions);

    const Engine::Vec3 start = model->GetTransform().Position();
    const Engine::Vec3 hover = start + Engine::Up * Range(0.8F, 1.2F);
    Engine::Tween::PunchScale(flying, Engine::Vec3(0.4F), 0.2F, 1, 0.3F);
    const Engine::Vec3 scatter = Engine::Random::InsideUnitSphere();
    // Dropping the height keeps the sideways bend of the rise level.
    const Engine::Vec3 side = Engine::Normalized(Engine::Vec3(scatter.x, 0, scatter.z));
    const float sideStep = Range(0.15F, 0.35F);
    const float lift = Range(0.25F, 0.4F);
    Engine::Tween::Rotation(flying, Engine::Random::InsideUnitSphere() * 180.0F, lift, Engine::Turn::Full);
    // Waits for 80% of the lift time: a lift of 0.3 s gives 240 ms.
    co_await Engine::Milliseconds(Engine::TruncateToInt(lift * 800));
    if (flying) {
        Engine::Tween::Path(flying, {start, (start + hover) * 0.5F + side * sideStep, hover}, lift, 10)
            .WithEase(Engine::Ease::OutBack);
    }

    // Either one may have been destroyed during the wait. Without them there is no throw and no
    // explosion sound, but the callbacks below still run.
    if (targetPoint && flying) {
        const Engine::Vec3 target = targetPoint->Position();
        const Engine::Vec3 direction = Engine::Normalized(target - hover);
        // The clamp keeps near throws curved and far ones from soaring: a distance of 5 counts as
        // 3 and gives an arc of 1.2 to 2.4, a distance of 0.5 counts as 1 and gives 0.4 to 0.8.
        const float arc = std::clamp(Engine::Distance(hover, target), 1.0F, 3.0F) * Range(0.4F, 0.8F);
        const float swing = Range(-0.5F, 0.5F);
        // The middle of the way, raised by the arc and pushed to one side. The cross product is
        // level and at right angles to the throw, so the sign of swing picks the side.
        const Engine::Vec3 top =
            (hover + target) * 0.5F + Engine::Up * arc + Engine::Cross(Engine::Up, direction) * swing;
        const float throwSeconds = 0.25F + Range(0.0F, 0.3F);
        Engine::Tween::Rotation(flying, Engine::Random::InsideUnitSphere() * 720.0F, throwSeconds, Engine::Turn::Full);
        // Awaited, so that the sound and the hit come when the stone lands.
        co_await Engine::Tween::Path(flying, {hover, top, target}, throwSeconds, 10).WithEase(Engine::Ease::InQuad);
        Engine::Sounds().Play(stoneExplodeSfx, _hitMomentSfxOptions);
    }
    if (flying) {
        flying->GetObject().Destroy();
    }
    // The hit is reported before the slot is released. The second call is what lets the controller
    // unlock the slot, so every way through this coroutine has to reach it.
    onHit();
    onAllowedToCountForCooldown();

    if (model) {
        // Read before the scale is set to zero, as it is the size the stone grows back to.
        const Engine::Vec3 scale = model->GetTransform().LocalScale();
        model->SetActive(true);
        model->GetTransform().SetLocalScale({});
        Engine::Tween::Scale(model->GetTransform(), scale, 0.5F);
    }
}

} // namespace Duskar::Core::Combat
