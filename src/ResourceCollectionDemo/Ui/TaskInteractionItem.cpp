/*
 * A row keeps a pointer to a requirement and draws its state from it, with no counts of its own. A
 * press on deposit takes the resource out of the inventory, reports the progress to the task
 * manager, redraws the row from the requirement and then tells the panel through the callback.
 * `Setup` has to run first: until then there is no requirement, and redrawing or depositing does
 * nothing.
 */
#include "ResourceCollectionDemo/Ui/TaskInteractionItem.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Tweening/Tween.h"
#include "ResourceCollectionDemo/Managers/InventoryManager.h"
#include "ResourceCollectionDemo/Tasks/TaskManager.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionPanel.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void TaskInteractionItem::DeclareFields(Fields<TaskInteractionItem>& fields) {
    fields.Add("nameText", &TaskInteractionItem::nameText)
        .Add("iconImage", &TaskInteractionItem::iconImage)
        .Add("countText", &TaskInteractionItem::countText)
        .Add("searchButton", &TaskInteractionItem::searchButton)
        .Add("depositButton", &TaskInteractionItem::depositButton)
        .Add("checkmarkObject", &TaskInteractionItem::checkmarkObject);
}

// `req` must not be null, as its type is read straight away. The row writes nothing to it: the
// counts change through `TaskManager::AddProgress`.
void TaskInteractionItem::Setup(TaskDataSO::TaskRequirement* req, DepositCallback onDeposit) {
    _req = req;
    _onDepositCallback = std::move(onDeposit);
    if (nameText) {
        // The enum's value is used as an index into the list of names, so the two must keep the
        // same order, counted from zero.
        nameText->text = std::string(EnumNames<ResourceType>()[static_cast<std::size_t>(req->type)]);
    }
    UpdateValues();
    if (const InventoryManager* inventory = InventoryManager::Instance(); inventory != nullptr && iconImage) {
        if (const Handle<RectTransform> icon = inventory->GetTargetIcon(req->type)) {
            if (const Image* image = icon->GetObject().GetComponent<Image>()) {
                iconImage->sprite = image->sprite;
            }
        }
    }
    // Ending the old subscriptions first means that a row set up twice still answers a press once,
    // and that a row without a button holds no leftover one.
    _searchSubscription.End();
    _depositSubscription.End();
    if (searchButton) {
        _searchSubscription = searchButton->clicked.Subscribe(*this, [this] { Search(); });
    }
    if (depositButton) {
        _depositSubscription = depositButton->clicked.Subscribe(*this, [this] { Deposit(); });
    }
}

void TaskInteractionItem::UpdateValues() const {
    if (_req == nullptr) {
        return;
    }
    const bool complete = _req->IsComplete();
    if (countText) {
        countText->text = fmt::format("{}/{}", _req->amountCollected, _req->amountRequired);
    }
    // A complete requirement loses its deposit button altogether, while the search button stays
    // visible but can't be pressed.
    if (depositButton) {
        depositButton->GetObject().SetActive(!complete);
    }
    if (searchButton) {
        searchButton->SetInteractable(!complete);
    }
    if (checkmarkObject) {
        checkmarkObject->SetActive(complete);
    }
}

void TaskInteractionItem::Search() const {
    if (searchButton) {
        Tween::PunchScale(searchButton->GetTransform(), Vec3(0.2f), 0.2f, 10, 1);
    }
    // A temporary hide: the panel fades out but keeps its station, task and follow target.
    if (TaskInteractionPanel* panel = TaskInteractionPanel::Instance()) {
        panel->Hide(true);
    }
}

void TaskInteractionItem::Deposit() {
    InventoryManager* inventory = InventoryManager::Instance();
    TaskManager* tasks = TaskManager::Instance();
    if (inventory == nullptr || tasks == nullptr || _req == nullptr) {
        return;
    }
    // Stays 0 when the inventory has no entry of the type, which ends in the refusal below. Only
    // the first matching entry counts.
    int available = 0;
    for (const InventoryManager::InventoryEntry& entry : inventory->inventoryData) {
        if (entry.type == _req->type) {
            available = entry.amount;
            break;
        }
    }
    // With 7 of 10 collected and 5 in the inventory, 3 are moved; with 2 in the inventory, 2 are.
    // The result is below 1 when nothing is available or nothing is needed, and then the button
    // shakes and no count changes.
    const int amount = std::min(_req->amountRequired - _req->amountCollected, available);
    if (amount < 1) {
        if (depositButton) {
            Transform& button = depositButton->GetTransform();
            Tween::KillAllOf(button);
            Tween::ShakePosition(button, 10, 0.3f, 10, 90);
        }
        return;
    }
    if (depositButton) {
        Transform& button = depositButton->GetTransform();
        Tween::KillAllOf(button);
        Tween::PunchScale(button, Vec3(0.3f), 0.2f, 10, 1);
    }
    const ResourceType type = _req->type;
    // The same amount leaves the inventory and enters the task, so both calls belong together. The
    // row is redrawn after them because it reads the new count, and the callback comes last so
    // that the panel sees the finished state.
    inventory->AddResource(type, -amount);
    tasks->AddProgress(type, amount);
    UpdateValues();
    if (_onDepositCallback) {
        _onDepositCallback(amount, GetObject().GetComponent<RectTransform>());
    }
}

} // namespace ResourceCollectionDemo
