#pragma once

#include "Engine/Content/Asset.h"
#include "ResourceCollectionDemo/Resources/ResourceType.h"

#include <algorithm>

namespace ResourceCollectionDemo {

/// One crafting task of the chain: a title and what has to be brought. The progress lives in the task itself, so
/// that the chain, its panel and the station all read the same counts; it is reset whenever the task becomes current.
class TaskDataSO : public Engine::Asset {
public:
    struct TaskRequirement {
        static void DeclareFields(Engine::Fields<TaskRequirement>& fields) {
            fields.Add("type", &TaskRequirement::type)
                .Add("amountRequired", &TaskRequirement::amountRequired)
                .Add("amountCollected", &TaskRequirement::amountCollected);
        }

        bool IsComplete() const { return amountCollected >= amountRequired; }

        ResourceType type = ResourceType::Wood;
        int amountRequired = 0;
        int amountCollected = 0;
    };

    static void DeclareFields(Engine::Fields<TaskDataSO>& fields) {
        fields.Add("taskTitle", &TaskDataSO::taskTitle)
            .Add("cinematicTargetName", &TaskDataSO::cinematicTargetName)
            .Add("requirements", &TaskDataSO::requirements);
    }

    void ResetProgress() {
        for (TaskRequirement& requirement : requirements) {
            requirement.amountCollected = 0;
        }
    }
    bool IsComplete() const {
        return std::ranges::all_of(requirements, [](const TaskRequirement& r) { return r.IsComplete(); });
    }

    std::string taskTitle = "Fix the Bridge";
    /// Only whether it is empty matters: the panel offers its location button when it is not.
    std::string cinematicTargetName;
    std::vector<TaskRequirement> requirements;
};

} // namespace ResourceCollectionDemo
