/*
 * Binds a panel row to one task requirement and keeps its widgets in step with it. Setup stores
 * the requirement, draws it once without animation, then takes the icon from the inventory and
 * hooks up the button. Later UpdateValues calls read the counts again through the stored pointer.
 */
#include "ResourceCollectionDemo/Ui/TaskRequirementItem.h"

#include "Engine/Core/Format.h"
#include "Engine/Tweening/Tween.h"
#include "ResourceCollectionDemo/Managers/InventoryManager.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void TaskRequirementItem::Setup(TaskDataSO::TaskRequirement* req) {
    _req = req;
    UpdateValues(false);
    if (const InventoryManager* inventory = InventoryManager::Instance(); inventory != nullptr && iconImage) {
        if (const Handle<RectTransform> icon = inventory->GetTargetIcon(req->type)) {
            if (const Image* image = icon->GetObject().GetComponent<Image>()) {
                iconImage->sprite = image->sprite;
            }
        }
    }
    if (searchButton) {
        // Setup may run again for another requirement; ending the former subscription first leaves
        // one punch per click.
        _searchSubscription.End();
        const Handle<Button> button = searchButton;
        _searchSubscription = searchButton->clicked.Subscribe(*this, [button] {
            Tween::KillAllOf(button->GetTransform());
            Tween::PunchScale(button->GetTransform(), Vec3(0.2f), 0.2f, 10, 1);
        });
    }
}

void TaskRequirementItem::UpdateValues(bool animate) {
    // Before Setup has stored a requirement there is nothing to draw.
    if (_req == nullptr) {
        return;
    }
    const bool complete = _req->IsComplete();
    if (amountText) {
        // With 3 collected out of 5 the label reads "3/5".
        amountText->text = fmt::format("{}/{}", _req->amountCollected, _req->amountRequired);
        amountText->color = complete ? Color{0, 1, 0, 1} : Colors::White;
    }
    if (searchButton) {
        searchButton->SetInteractable(!complete);
    }
    if (checkmarkObject) {
        checkmarkObject->SetActive(complete);
    }
    if (animate && amountText) {
        Transform& label = amountText->GetTransform();
        // A punch may still be running from the last change, so it is stopped and the scale put
        // back to 1; otherwise the new punch would start from a stretched label.
        Tween::KillAllOf(label);
        label.SetLocalScale(Vec3(1));
        Tween::PunchScale(label, Vec3(0.3f), 0.2f, 10, 1);
    }
}

} // namespace ResourceCollectionDemo
