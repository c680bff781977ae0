/*
 * Carries a hit from lost health through to the node's looks, sound, loot and end. Creation
 * collects the damage stages and the materials to flash; a hit then runs through
 * TakeCraftingProgress, which harvests last. Stage, bar and milestones are all worked out from
 * currentHealth as a share of maxHealth, which therefore has to be above zero. Saving writes the
 * health and the milestone flags, and loading rebuilds the stage and the bar from them without
 * replaying hits or loot.
 */
#include "ResourceCollectionDemo/Resources/ResourceNode.h"

#include "Engine/Core/Log.h"
#include "Engine/Json/Json.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tweening/Tween.h"
#include "ResourceCollectionDemo/Items/ResourceDropItem.h"
#include "ResourceCollectionDemo/Managers/AudioManager.h"
#include "ResourceCollectionDemo/Ui/FloatingText.h"
#include "ResourceCollectionDemo/Ui/UiManager.h"
#include "ResourceCollectionDemo/Utils/ObjectPooler.h"

namespace ResourceCollectionDemo {

using namespace Engine;

namespace {

constexpr const char* ResourceLayer = "Resource";
constexpr const char* StagesChild = "RendererMeshes";
constexpr const char* FloatingTextTag = "FloatingText";
constexpr float HealthBarSeconds = 0.15f;
const Vec3 DamageNumberRise{0, 2, 0};
const Vec3 LootRise{0, 1.5f, 0};

} // namespace

void ResourceNode::DeclareFields(Fields<ResourceNode>& fields) {
    fields.Add("resourceData", &ResourceNode::resourceData)
        .Add("resourceCanvas", &ResourceNode::resourceCanvas)
        .Add("resourceType", &ResourceNode::resourceType)
        .Add("maxHealth", &ResourceNode::maxHealth)
        .Add("hitScaleStrength", &ResourceNode::hitScaleStrength)
        .Add("hitDuration", &ResourceNode::hitDuration)
        .Add("flashColor", &ResourceNode::flashColor)
        .Operation("TakeDamage", &ResourceNode::TakeDamage);
}

void ResourceNode::OnCreate() {
    // Filled first, because UpdateStage below picks the stage from it.
    currentHealth = maxHealth;
    // Taken before a punch can distort it; PlayHitFeedback returns to this scale.
    _originalScale = GetTransform().LocalScale();
    // Stays -1 when the lookup throws, and the node then keeps the layers it was authored with.
    int layer = -1;
    try {
        layer = Layers::FromName(ResourceLayer);
    } catch (const std::exception&) {
        Log::Warning("[ResourceNode] Layer 'Resource' missing! Add it in Project Settings. ({})", GetObject().Name());
    }
    if (layer >= 0) {
        // The whole tree is moved, since a ray hits whichever object holds the collider, and that
        // may be a child.
        GetObject().VisitTree([layer](SceneObject& object) { object.SetLayer(layer); });
    }
    _visualStagesParent = nullptr;
    // Looks at direct children only, and the first one with the name wins.
    for (const auto& child : GetObject().Children()) {
        if (child->Name() == StagesChild) {
            _visualStagesParent = *child;
            break;
        }
    }
    _damageModels.clear();
    if (_visualStagesParent) {
        for (const auto& stage : _visualStagesParent->Children()) {
            _damageModels.emplace_back(*stage);
        }
        // Forced, so that exactly one stage is switched on whatever was left active in the
        // authored scene.
        UpdateStage(true);
    }
    // Covers the node without stages, for which UpdateStage has not collected materials.
    RefreshMaterials();
    if (resourceData) {
        _milestonesProcessed.assign(resourceData->dropMilestones.size(), false);
    }
}

void ResourceNode::OnStart() {
    if (resourceCanvas) {
        resourceCanvas->ChangeHealthValue(currentHealth / maxHealth, 0, true);
    }
}

bool ResourceNode::IsCraftable() const {
    // The first test matters apart from health: LoadData destroys a node recorded as dead without
    // lowering its health.
    return !IsBeingDestroyed() && GetObject().IsActiveInHierarchy() && currentHealth > 0;
}

// The order counts. Health drops first because the later steps read it, the stage changes before
// the feedback so that the flash lands on the materials now showing, and the harvest comes last
// because the loot still needs the node's position.
void ResourceNode::TakeCraftingProgress(float amount) {
    currentHealth -= amount;
    if (resourceCanvas) {
        resourceCanvas->ChangeHealthValue(currentHealth / maxHealth, HealthBarSeconds, false);
    }
    UpdateStage(false);
    PlayHitFeedback(amount);
    CheckMilestones();
    if (currentHealth <= 0) {
        Harvest();
    }
}

// Splits the lost health evenly over the stages and shows the matching one. `force` applies the
// stage even if the index is unchanged, as creation and loading need.
void ResourceNode::UpdateStage(bool force) {
    const int count = static_cast<int>(_damageModels.size());
    if (count == 0) {
        return;
    }
    int stage = 0;
    if (count > 1) {
        const float fraction = std::clamp(currentHealth / maxHealth, 0.0f, 1.0f);
        // With 3 stages and a maximum of 5, health 4 gives floor(0.2 * 3) = 0, health 3 gives
        // floor(0.4 * 3) = 1 and health 1 gives floor(0.8 * 3) = 2. Health 0 would give 3, which
        // the clamp brings back to the last stage.
        stage = std::clamp(TruncateToInt(std::floor((1 - fraction) * static_cast<float>(count))), 0, count - 1);
    }
    if (stage == _lastStageIndex && !force) {
        return;
    }
    _lastStageIndex = stage;
    for (int index = 0; index < count; ++index) {
        if (const Handle<SceneObject>& model = _damageModels[static_cast<std::size_t>(index)]) {
            model->SetActive(index == stage);
        }
    }
    // The flash works on the collected materials, so they have to follow the stage.
    RefreshMaterials();
}

// Collects the materials of the current stage or, for a node without stages, of its active
// renderers, and puts their emission at rest.
void ResourceNode::RefreshMaterials() {
    _activeMaterials.clear();
    std::vector<Handle<Renderer>> renderers;
    if (!_damageModels.empty() && _lastStageIndex >= 0 && _lastStageIndex < static_cast<int>(_damageModels.size())) {
        if (const Handle<SceneObject>& stage = _damageModels[static_cast<std::size_t>(_lastStageIndex)]) {
            // Inactive renderers count here, so the result does not depend on which parts of the
            // stage are switched on.
            renderers = stage->GetComponentsInChildren<Renderer>(Inactive::Include);
        }
    } else {
        renderers = GetObject().GetComponentsInChildren<Renderer>(Inactive::Skip);
    }
    const int emission = Material::PropertyId(EMISSION_PROPERTY);
    for (const Handle<Renderer>& renderer : renderers) {
        Material& material = renderer->material;
        // The keyword turns emission on in the shader; without it the flash colour may have no
        // visible effect.
        material.EnableKeyword("_EMISSION");
        material.SetColor(emission, defaultColor);
        _activeMaterials.emplace_back(material);
    }
}

void ResourceNode::PlayHitFeedback(float amount) {
    Transform& transform = GetTransform();
    // Quick hits overlap: the running punch is stopped and the scale restored, or the next punch
    // would start from a distorted size and the node could drift from its own.
    Tween::KillAllOf(transform);
    transform.SetLocalScale(_originalScale);
    Tween::PunchScale(transform, Vec3(hitScaleStrength), hitDuration, 10, 1);

    const int emission = Material::PropertyId(EMISSION_PROPERTY);
    for (const Handle<Material>& material : _activeMaterials) {
        if (!material) {
            continue;
        }
        Tween::KillAllOf(*material);
        material->SetColor(emission, defaultColor);
        // Half the hit's duration up to the flash colour and, through the second yoyo loop, half
        // back: 0.075 seconds each way for the default 0.15. It thus ends on the resting colour.
        Tween::Progress(*material, hitDuration * 0.5f,
                        [material, emission, from = defaultColor, to = flashColor](float progress) {
                            material->SetColor(emission, from * (1 - progress) + to * progress);
                        })
            .WithEase(Ease::OutQuad)
            .WithLoops(2, Loop::Yoyo);
    }

    if (AudioManager* audio = AudioManager::Instance()) {
        if (resourceType == ResourceType::Wood) {
            audio->PlaySound("Crafting_Wood");
        } else if (resourceType == ResourceType::Metal) {
            audio->PlaySound("Crafting_Metal");
        }
    }

    const Vec3 position = transform.Position();
    // The pool may give nothing back, in which case the hit simply shows no number.
    if (SceneObject* pulled = ObjectPooler::Pull(FloatingTextTag, position, Quat{})) {
        if (auto* number = pulled->GetComponent<FloatingText>()) {
            number->Show(fmt::format("{:.0f}", amount), Colors::White, position + DamageNumberRise);
        }
    }
}

// Fires each milestone at most once, in authored order. With the default milestones and a maximum
// of 5, health 3 (0.6) passes 0.7 and releases one icon, health 1 (0.2) passes 0.3 for another,
// and health 0 releases three. One heavy hit can pass several together.
void ResourceNode::CheckMilestones() {
    if (!resourceData) {
        return;
    }
    const float fraction = currentHealth / maxHealth;
    const std::vector<DropMilestone>& milestones = resourceData->dropMilestones;
    // Keeps one flag per milestone even if the kind was set or its list changed after creation;
    // added flags start as not fired.
    _milestonesProcessed.resize(milestones.size(), false);
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        if (!_milestonesProcessed[index] && milestones[index].healthThreshold >= fraction) {
            ReleaseLoot(milestones[index].dropCount);
            _milestonesProcessed[index] = true;
        }
    }
}

// Relies on CheckMilestones having found resourceData. The icons become children of the UI canvas,
// so they outlive the node when its last hit destroys it.
void ResourceNode::ReleaseLoot(int count) const {
    const UiManager* ui = UiManager::Instance();
    if (!resourceData->itemDropTemplate || ui == nullptr || !ui->canvas) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        SceneObject& loot = Instantiate(*resourceData->itemDropTemplate, &ui->canvas->GetObject());
        loot.SetActive(true);
        loot.GetTransform().SetLocalScale(Vec3(1));
        if (auto* item = loot.GetComponent<ResourceDropItem>()) {
            item->Setup(resourceData->resourceIcon, GetTransform().Position() + LootRise, ui->canvas.Get());
        }
    }
}

void ResourceNode::Harvest() {
    // Tweens on the transform and the materials are stopped before the object they belong to is
    // destroyed.
    Tween::KillAllOf(GetTransform());
    for (const Handle<Material>& material : _activeMaterials) {
        if (material) {
            Tween::KillAllOf(*material);
        }
    }
    Log::Info("{} Harvested!", GetObject().Name());
    GetObject().Destroy();
}

std::string ResourceNode::GetSaveData() const {
    return Json::Serialize(
        ResourceSaveData{.health = currentHealth, .milestones = _milestonesProcessed, .isDead = currentHealth <= 0});
}

// Every check that can reject the text comes before the first change to the node.
void ResourceNode::LoadData(const std::string& json) {
    std::optional<ResourceSaveData> record;
    try {
        record = Json::Deserialize<ResourceSaveData>(json);
    } catch (const std::exception& error) {
        Log::Error("[ResourceNode] The state of {} could not be read: {}", GetObject().Name(), error.what());
        return;
    }
    if (!record) {
        Log::Error("[ResourceNode] The state of {} is empty.", GetObject().Name());
        return;
    }
    if (record->isDead) {
        // A dead node goes directly, without passing through Harvest or releasing loot again.
        GetObject().Destroy();
        return;
    }
    currentHealth = record->health;
    // Restored flags keep milestones that were passed before saving from paying out again at the
    // next hit.
    _milestonesProcessed = std::move(record->milestones);
    // One flag per milestone of the kind: those the record lacks have not fired.
    _milestonesProcessed.resize(resourceData ? resourceData->dropMilestones.size() : _milestonesProcessed.size(),
                                false);
    // Forced, and after the health is set, since the stage follows from it.
    UpdateStage(true);
    if (resourceCanvas) {
        resourceCanvas->ChangeHealthValue(currentHealth / maxHealth, 0, true);
    }
}

} // namespace ResourceCollectionDemo
