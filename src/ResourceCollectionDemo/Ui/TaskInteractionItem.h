#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "ResourceCollectionDemo/Tasks/TaskDataSO.h"

#include <functional>

namespace ResourceCollectionDemo {

/// One row of the station panel: a requirement with its counts and a deposit button, which moves what the inventory
/// has of the type, up to what is still needed, into the requirement.
class TaskInteractionItem : public Engine::Component {
public:
    /// Told of each deposit: how much, and the row that it went to.
    using DepositCallback = std::function<void(int, Engine::Handle<Engine::RectTransform>)>;

    static void DeclareFields(Engine::Fields<TaskInteractionItem>& fields);

    /// The requirement belongs to a task, which lasts for the launch.
    void Setup(TaskDataSO::TaskRequirement* req, DepositCallback onDeposit);
    void UpdateValues() const;
    void Deposit();
    void Search() const;
    ResourceType RequirementType() const { return _req != nullptr ? _req->type : ResourceType::Wood; }

    Engine::Handle<Engine::Label> nameText;
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Label> countText;
    Engine::Handle<Engine::Button> searchButton;
    Engine::Handle<Engine::Button> depositButton;
    Engine::Handle<Engine::SceneObject> checkmarkObject;

private:
    TaskDataSO::TaskRequirement* _req = nullptr;
    DepositCallback _onDepositCallback;
    Engine::Subscription _searchSubscription;
    Engine::Subscription _depositSubscription;
};

} // namespace ResourceCollectionDemo
