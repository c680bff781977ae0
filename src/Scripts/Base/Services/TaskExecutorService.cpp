/*
 * Keeps a sorted queue of routines and runs its head, one at a time, from the frame update.
 * OnUpdate arms, then starts Execute, which removes the entry once its task has ended or thrown.
 */
#include "Scripts/Base/Services/TaskExecutorService.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Telvo::Meta {

void TaskExecutorService::Register(std::function<Engine::Task<>()> task, int priority) {
    // The upper bound puts a newcomer behind its equals: 5 added to 1, 5, 9 lands between 5 and 9.
    _taskList.insert(std::ranges::upper_bound(_taskList, priority, {}, &TaskPriority::priority),
                     {std::move(task), priority});
}

void TaskExecutorService::OnUpdate() {
    if (_readyToExecute) {
        _readyToExecute = false;
        Run(Execute());
    } else if (!_executing && !_taskList.empty()) {
        _readyToExecute = true;
    }
}

Engine::Task<> TaskExecutorService::Execute() {
    Engine::Log::Info("[TaskExecutorService]: execute begins. current tasks: {0}", _taskList.size());
    _executing = true;
    // A list iterator survives insertions, so this still names the running entry when a smaller
    // priority is registered ahead of it meanwhile.
    const auto entry = _taskList.begin();
    try {
        co_await entry->task();
    } catch (...) {
        Engine::Log::Unhandled("a queued sequence", std::current_exception());
    }
    _taskList.erase(entry);
    _executing = false;
    Engine::Log::Info("[TaskExecutorService]: execute ends. current tasks: {0}", _taskList.size());
}

} // namespace Telvo::Meta
