#pragma once

#include "Engine/Core/Guid.h"
#include "Engine/Routines/Task.h"
#include "Scripts/Base/Services.h"

namespace Telvo::Base {

/// Presents queued actions one at a time, the smallest priority first, each until its owner reports it done.
class ActionQueueService : public Engine::Object, public Service {
public:
    /// A callback that starts something and returns at once.
    class PresentingAction {
    public:
        PresentingAction() = default;
        explicit PresentingAction(std::function<void()> action, int priority = -1)
            : Action(std::move(action)), Priority(priority) {}

        const Engine::Guid& Id() const { return _id; }
        bool IsDone() const { return _isDone; }
        void Done() { _isDone = true; }

        std::function<void()> Action;
        int Priority = 0;

    private:
        Engine::Guid _id = Engine::Guid::New();
        bool _isDone = false;
    };

    /// Does not start presenting.
    void RegisterAction(std::shared_ptr<PresentingAction> action);
    /// Presents the head of the queue, and ends once that is done and the next has been launched.
    /// While an action is being presented it starts nothing, and ends with that action.
    Engine::Task<> StartPresenting();
    void ActionDone(const Engine::Guid& guid);

private:
    std::vector<std::shared_ptr<PresentingAction>> _presentingActions;
    std::shared_ptr<PresentingAction> _running;
};

} // namespace Telvo::Base
