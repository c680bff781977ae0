#pragma once

#include "Engine/Rendering/Material.h"
#include "ResourceCollectionDemo/Resources/ResourceCanvas.h"
#include "ResourceCollectionDemo/Resources/ResourceDataSO.h"
#include "ResourceCollectionDemo/Resources/ResourceType.h"

namespace ResourceCollectionDemo {

/// A tree, rock or vein that the player taps until it breaks. Each hit takes health, shows the damage stage that
/// matches what is left, punches and flashes the node, sounds, shows the number, and releases loot icons at the
/// kind's milestones; at no health it is harvested and gone for good. Loot is only a show: it adds nothing to the
/// inventory.
///
/// Its stages are the children of its child "RendererMeshes", the intact look first.
class ResourceNode : public Engine::Component {
public:
    /// The material colour that flashes. The name is the one that the materials' authors know.
    static constexpr const char* EMISSION_PROPERTY = "_EmissionColor"; // NOLINT(readability-identifier-naming)

    /// The state that `GetSaveData` writes.
    struct ResourceSaveData {
        static void DeclareFields(Engine::Fields<ResourceSaveData>& fields) {
            fields.Add("health", &ResourceSaveData::health)
                .Add("milestones", &ResourceSaveData::milestones)
                .Add("isDead", &ResourceSaveData::isDead);
        }
        float health = 0;
        std::vector<bool> milestones;
        bool isDead = false;
    };

    static void DeclareFields(Engine::Fields<ResourceNode>& fields);

    /// One hit; its caller checks that the node can still be harvested.
    void TakeCraftingProgress(float amount);
    void TakeDamage() { TakeCraftingProgress(1); }
    bool IsCraftable() const;
    std::string GetSaveData() const;
    /// Malformed text is an error that changes nothing; flags missing from the record read as false.
    void LoadData(const std::string& json);

    float CurrentHealth() const { return currentHealth; }
    int StageIndex() const { return _lastStageIndex; }
    const std::vector<bool>& MilestonesProcessed() const { return _milestonesProcessed; }

    Engine::Handle<ResourceDataSO> resourceData;
    Engine::Handle<ResourceCanvas> resourceCanvas;
    ResourceType resourceType = ResourceType::Wood;
    float maxHealth = 5;
    float hitScaleStrength = 0.2f;
    float hitDuration = 0.15f;
    Engine::Color flashColor = Engine::Colors::White;
    /// The emission at rest.
    const Engine::Color defaultColor = Engine::Colors::Black;

private:
    void OnCreate() override;
    void OnStart() override;

    void UpdateStage(bool force);
    void RefreshMaterials();
    void PlayHitFeedback(float amount);
    void CheckMilestones();
    void ReleaseLoot(int count) const;
    void Harvest();

    float currentHealth = 0;
    Engine::Vec3 _originalScale{1};
    Engine::Handle<Engine::SceneObject> _visualStagesParent;
    std::vector<Engine::Handle<Engine::SceneObject>> _damageModels;
    std::vector<Engine::Handle<Engine::Material>> _activeMaterials;
    std::vector<bool> _milestonesProcessed;
    int _lastStageIndex = -1;
};

} // namespace ResourceCollectionDemo
