#pragma once

#include "Engine/Tweening/Tween.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "ResourceCollectionDemo/Resources/ResourceType.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

#include <map>

namespace ResourceCollectionDemo {

/// The demo's counters, one for each kind of resource, each with its icon and number on the screen, which bounce and
/// count whenever the amount changes. The stations take resources out of it; nothing in the demo puts any in.
/// A second inventory removes itself.
class InventoryManager : public Engine::Component {
public:
    struct InventoryEntry {
        static void DeclareFields(Engine::Fields<InventoryEntry>& fields) {
            fields.Add("type", &InventoryEntry::type)
                .Add("amount", &InventoryEntry::amount)
                .Add("uiIconTarget", &InventoryEntry::uiIconTarget)
                .Add("amountText", &InventoryEntry::amountText);
        }

        ResourceType type = ResourceType::Wood;
        /// May go below zero; those who take resources out keep to what there is.
        int amount = 0;
        Engine::Handle<Engine::RectTransform> uiIconTarget;
        Engine::Handle<Engine::Label> amountText;
        /// The number shown while it counts toward `amount`.
        float currentDisplayValue = 0;
        Engine::Tween textAnimationTween;
    };

    static void DeclareFields(Engine::Fields<InventoryManager>& fields) {
        fields.Add("inventoryData", &InventoryManager::inventoryData);
    }

    static InventoryManager* Instance() { return SceneInstance<InventoryManager>::Get(); }

    /// Empty for a type without an entry.
    Engine::Handle<Engine::RectTransform> GetTargetIcon(ResourceType type) const;
    /// Negative to take away. A type without an entry is ignored.
    void AddResource(ResourceType type, int amountToAdd);
    /// The live list.
    std::vector<InventoryEntry>& GetSaveData() { return inventoryData; }
    /// Takes over the amounts of the stored entries whose types are counted here, without animation.
    void LoadSaveData(const std::vector<InventoryEntry>* loadedData);

    /// With their starting amounts, in order. Only the first entry of a type is counted.
    std::vector<InventoryEntry> inventoryData;

private:
    void OnCreate() override;
    void OnDestroy() override { SceneInstance<InventoryManager>::Forget(*this); }

    static void ShowAmount(const InventoryEntry& entry, int amount);
    InventoryEntry* Find(ResourceType type) const;

    /// Indices into `inventoryData`.
    std::map<ResourceType, std::size_t> _lookup;
};

} // namespace ResourceCollectionDemo
