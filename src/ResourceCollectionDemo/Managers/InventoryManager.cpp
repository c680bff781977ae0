/*
 * Keeps the amounts of the resources and shows them on their labels. `OnCreate` indexes the
 * entries by type, and the methods that take a type reach them through `Find`. An amount changes
 * at once, while its label catches up through a tween over `currentDisplayValue`, so `amount` is
 * already right during the animation.
 */
#include "ResourceCollectionDemo/Managers/InventoryManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Numbers.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void InventoryManager::OnCreate() {
    if (InventoryManager* current = Instance(); current != nullptr && current != this) {
        GetObject().Destroy();
        return;
    }
    SceneInstance<InventoryManager>::Set(*this);
    _lookup.clear();
    for (std::size_t index = 0; index < inventoryData.size(); ++index) {
        InventoryEntry& entry = inventoryData[index];
        // A type seen before is not inserted again, so a repeated entry stays out of the lookup
        // and its label is not written.
        if (_lookup.try_emplace(entry.type, index).second) {
            entry.currentDisplayValue = static_cast<float>(entry.amount);
            ShowAmount(entry, entry.amount);
        }
    }
}

void InventoryManager::ShowAmount(const InventoryEntry& entry, int amount) {
    if (entry.amountText) {
        entry.amountText->text = fmt::format("{}", amount);
    }
}

InventoryManager::InventoryEntry* InventoryManager::Find(ResourceType type) const {
    const auto found = _lookup.find(type);
    // The cast lets one lookup serve both reading and changing. The pointer holds only until
    // `inventoryData` reallocates, so use it at once and do not keep it.
    return found != _lookup.end() ? const_cast<InventoryEntry*>(&inventoryData[found->second]) : nullptr;
}

Handle<RectTransform> InventoryManager::GetTargetIcon(ResourceType type) const {
    const InventoryEntry* entry = Find(type);
    return entry != nullptr ? entry->uiIconTarget : nullptr;
}

void InventoryManager::AddResource(ResourceType type, int amountToAdd) {
    InventoryEntry* entry = Find(type);
    if (entry == nullptr) {
        return;
    }
    entry->amount += amountToAdd;
    if (entry->amountText) {
        // The old count is stopped first, or two tweens would write the same label. The new one
        // starts from the number shown: if a count from 10 to 20 has reached 14 when 5 more
        // arrive, it goes on from 14 to 25.
        entry->textAnimationTween.Kill();
        const std::size_t index = static_cast<std::size_t>(entry - inventoryData.data());
        // By index, as the list may be handed out and grow.
        const auto shown = [this, index]() -> InventoryEntry& { return inventoryData[index]; };
        entry->textAnimationTween = Tween::Progress(*entry->amountText, 0.5f,
                                                    [shown, from = entry->currentDisplayValue,
                                                     to = static_cast<float>(entry->amount)](float progress) {
                                                        InventoryEntry& counted = shown();
                                                        counted.currentDisplayValue = from + (to - from) * progress;
                                                        // Rounded for display only. On completion the
                                                        // integer itself is written, so an amount too large
                                                        // for a float to hold exactly still ends up right.
                                                        ShowAmount(counted, RoundToInt(counted.currentDisplayValue));
                                                    })
                                        .OwnedBy(*this)
                                        .OnComplete([shown] { ShowAmount(shown(), shown().amount); });
        Transform& label = entry->amountText->GetTransform();
        // A punch cut short leaves the label at some scale in between; without the reset to 1, the
        // next punch would start from there.
        Tween::KillAllOf(label);
        label.SetLocalScale(Vec3(1));
        Tween::PunchScale(label, Vec3(0.2f), 0.2f, 1, 0.5f);
    }
    if (entry->uiIconTarget) {
        Transform& icon = entry->uiIconTarget->GetTransform();
        Tween::KillAllOf(icon);
        icon.SetLocalScale(Vec3(1));
        Tween::PunchScale(icon, Vec3(0.3f), 0.2f, 10, 1);
    }
}

void InventoryManager::LoadSaveData(const std::vector<InventoryEntry>* loadedData) {
    Log::Info("LoadSaveData : 1");
    if (loadedData == nullptr) {
        // With nothing stored, the starting amounts stand.
        return;
    }
    Log::Info("LoadSaveData : 2");
    for (const InventoryEntry& loaded : *loadedData) {
        // Only the amount is taken from a stored entry; the icon and label stay those of the
        // scene. Types that the stored list lacks keep their present amounts.
        if (InventoryEntry* entry = Find(loaded.type)) {
            entry->amount = loaded.amount;
            entry->currentDisplayValue = static_cast<float>(loaded.amount);
            ShowAmount(*entry, loaded.amount);
        }
    }
}

} // namespace ResourceCollectionDemo
