#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "ResourceCollectionDemo/Tasks/TaskDataSO.h"

namespace ResourceCollectionDemo {

/// One row of the task panel: a requirement's icon and its counts, green with a check mark once it is met.
class TaskRequirementItem : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<TaskRequirementItem>& fields) {
        fields.Add("iconImage", &TaskRequirementItem::iconImage)
            .Add("amountText", &TaskRequirementItem::amountText)
            .Add("searchButton", &TaskRequirementItem::searchButton)
            .Add("checkmarkObject", &TaskRequirementItem::checkmarkObject);
    }

    /// The requirement belongs to a task, which lasts for the launch.
    void Setup(TaskDataSO::TaskRequirement* req);
    void UpdateValues(bool animate);

    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Label> amountText;
    Engine::Handle<Engine::Button> searchButton;
    Engine::Handle<Engine::SceneObject> checkmarkObject;

private:
    TaskDataSO::TaskRequirement* _req = nullptr;
    Engine::Subscription _searchSubscription;
};

} // namespace ResourceCollectionDemo
