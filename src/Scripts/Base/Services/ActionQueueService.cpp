/*
 * Presents queued actions through a coroutine that launches itself again after each one. A round
 * drops finished entries, sorts the rest, runs the first callback and waits for its done flag; the
 * chain ends at an empty list. An action registered meanwhile joins the next round.
 */
#include "Scripts/Base/Services/ActionQueueService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Sorting.h"

#include <algorithm>

namespace Telvo::Base {

namespace Log = Engine::Log;

void ActionQueueService::RegisterAction(std::shared_ptr<PresentingAction> action) {
    if (!action) {
        throw std::invalid_argument("[ActionQueueService]: there is no action to register");
    }
    _presentingActions.push_back(std::move(action));
}

Engine::Task<> ActionQueueService::StartPresenting() {
    // Those finished through Done() alone are still queued, and must not run again.
    std::erase_if(_presentingActions, [](const auto& action) { return action->IsDone(); });
    Log::Info("[ActionQueueService]: StartPresenting with {0} actions", _presentingActions.size());
    // The local copy keeps the action alive, so a later one cannot take its address and pass for
    // it.
    if (const auto running = _running) {
        co_await Engine::Until([&] { return _running != running; });
        co_return;
    }
    if (_presentingActions.empty()) {
        Log::Info("[ActionQueueService]: action list is empty!");
        co_return;
    }

    // Stable, so equal priorities keep their order: 5, -1, -1 run as second, third, first.
    Engine::StableSortBy(_presentingActions, [](const auto& action) { return action->Priority; });
    // A second owner is needed, as ActionDone erases the list's entry while the wait below still
    // reads this one.
    _running = _presentingActions.front();
    Log::Info("[ActionQueueService]: running action with id {0}", _running->Id().ToString());
    try {
        if (!_running->Action) {
            throw std::runtime_error("[ActionQueueService]: the action has no callback");
        }
        _running->Action();
    } catch (...) {
        // Otherwise later calls would wait for an action that failed to start.
        _running.reset();
        throw;
    }

    co_await Engine::Until([this] { return _running->IsDone(); });
    _running.reset();
    Log::Info("[ActionQueueService]: last action's IsDone is true! going to do next one!");
    Run(StartPresenting());
}

void ActionQueueService::ActionDone(const Engine::Guid& guid) {
    const auto found = std::ranges::find(_presentingActions, guid, &PresentingAction::Id);
    const bool exists = found != _presentingActions.end();
    if (exists) {
        (*found)->Done();
        _presentingActions.erase(found);
    }
    Log::Info("[ActionQueueService]: action is done with id: {0} | exists? {1}", guid.ToString(),
              Engine::TrueOrFalse(exists));
}

} // namespace Telvo::Base
