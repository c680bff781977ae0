#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Sprite.h"
#include "Engine/Scene/SceneObject.h"

namespace ResourceCollectionDemo {

/// A share of a node's health at which it releases loot.
struct DropMilestone {
    static void DeclareFields(Engine::Fields<DropMilestone>& fields) {
        fields.Add("healthThreshold", &DropMilestone::healthThreshold).Add("dropCount", &DropMilestone::dropCount);
    }

    /// It fires once the node's health fraction is at or below this.
    float healthThreshold = 0;
    int dropCount = 0;

    bool operator==(const DropMilestone&) const = default;
};

/// One kind of resource as its nodes see it: the loot icon, its picture, and when loot is released.
class ResourceDataSO : public Engine::Asset {
public:
    static void DeclareFields(Engine::Fields<ResourceDataSO>& fields) {
        fields.Add("itemDropTemplate", &ResourceDataSO::itemDropTemplate)
            .Add("resourceIcon", &ResourceDataSO::resourceIcon)
            .Add("dropMilestones", &ResourceDataSO::dropMilestones);
    }

    /// What a kind starts with when an author resets it: one icon at 70 % and at 30 % of health, three at the end.
    static std::vector<DropMilestone> DefaultMilestones() { return {{0.7f, 1}, {0.3f, 1}, {0, 3}}; }
    void Reset() { dropMilestones = DefaultMilestones(); }

    /// Copied for each loot icon; it should carry a `ResourceDropItem`.
    Engine::Handle<Engine::SceneObject> itemDropTemplate;
    Engine::Handle<Engine::Sprite> resourceIcon;
    /// In authored order.
    std::vector<DropMilestone> dropMilestones;
};

} // namespace ResourceCollectionDemo
