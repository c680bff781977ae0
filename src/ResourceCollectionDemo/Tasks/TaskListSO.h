#pragma once

#include "ResourceCollectionDemo/Tasks/TaskDataSO.h"

namespace ResourceCollectionDemo {

/// The chain of tasks, first task first.
class TaskListSO : public Engine::Asset {
public:
    static void DeclareFields(Engine::Fields<TaskListSO>& fields) { fields.Add("allTasks", &TaskListSO::allTasks); }

    std::vector<Engine::Handle<TaskDataSO>> allTasks;
};

} // namespace ResourceCollectionDemo
