#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Base/Services.h"

#include <list>

namespace Telvo::Meta {

/// Runs queued sequences one at a time, so that presentations never overlap: the smallest priority first, and among
/// equals the one registered first. One frame finds work waiting and arms the executor; the next starts the head.
class TaskExecutorService : public Engine::Component, public Service {
public:
    /// Never starts anything itself. A sequence that fails or is stopped ends like one that completes.
    void Register(std::function<Engine::Task<>()> task, int priority = std::numeric_limits<int>::max());

private:
    struct TaskPriority {
        std::function<Engine::Task<>()> task;
        int priority;
    };

    void OnUpdate() override;
    Engine::Task<> Execute();

    /// Sorted, and holding the running entry too.
    std::list<TaskPriority> _taskList;
    bool _executing = false;
    bool _readyToExecute = false;
};

} // namespace Telvo::Meta
