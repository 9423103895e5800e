/*
 * Runs posted actions one at a time, on a runner tied to the handler component being active and
 * enabled. Post and PostImmediate queue at the back and front and then call HandleActionsQueue,
 * which starts an action only when none is active; RunAction calls it again at its end. These
 * calls nest while holding _queueLock, so the lock must be recursive.
 */
#include "Engine/Scripts/Actions/ActionsThread.h"

namespace Korvashane::Engine::Actions {

namespace Routines = Platform::Routines;

ActionsThread::ActionsThread(Platform::ObjectRef<Platform::Component> handler)
    : _handler(std::move(handler)) {
    auto host = _handler;
    _runner = std::make_unique<Routines::RoutineRunner>(
        Routines::RoutineOwner{{}, [host] {
                                   auto* component = host.Get();
                                   return component && component->IsActiveAndEnabled();
                               }});
}

bool ActionsThread::IsIdle() const {
    std::lock_guard lock(_queueLock);
    return !_activeAction && _actionsQueue.empty();
}

void ActionsThread::Post(std::shared_ptr<IAction> action) {
    std::lock_guard lock(_queueLock);
    _actionsQueue.push_back(std::move(action));
    HandleActionsQueue();
}

// Puts the action next in line; the running one is not interrupted.
void ActionsThread::PostImmediate(std::shared_ptr<IAction> action) {
    std::lock_guard lock(_queueLock);
    _actionsQueue.push_front(std::move(action));
    HandleActionsQueue();
}

void ActionsThread::Clear() {
    std::lock_guard lock(_queueLock);
    _actionsQueue.clear();
    if (!_handler.IsAlive())
        return;
    if (_hasActiveRoutine)
        _activeRoutine.Stop();
    _activeRoutine = {};
    _hasActiveRoutine = false;
    // Makes the stopped run stale. If run 5 was active, _run becomes 6 and the next start takes 7,
    // so run 5 can no longer reset the state of its successor.
    ++_run;
    // The field is emptied before Clear is called, so an action that calls back in doesn't find
    // itself still active.
    if (auto action = std::exchange(_activeAction, nullptr))
        action->Clear();
}

void ActionsThread::HandleActionsQueue() {
    std::lock_guard lock(_queueLock);
    // During Start the new handle is not stored yet, so _activeRoutine looks stopped. Without the
    // _startingRoutine test, a Post made by the action's first step would clear that very action.
    if (_hasActiveRoutine && !_startingRoutine && !_activeRoutine.IsRunning()) {
        // The host was disabled under the running action, which stopped its routine before its
        // end: that action is over, and the queue must not wait for it for good.
        _activeRoutine = {};
        _hasActiveRoutine = false;
        ++_run;
        if (auto action = std::exchange(_activeAction, nullptr))
            action->Clear();
    }
    if (_actionsQueue.empty() || _hasActiveRoutine)
        return;
    if (!_handler.IsAlive()) {
        Clear();
        return;
    }
    auto action = std::move(_actionsQueue.front());
    _actionsQueue.pop_front();
    const auto run = ++_run;
    _hasActiveRoutine = true;
    _startingRoutine = true;
    auto handle = _runner->Start(RunAction(std::move(action), run));
    _startingRoutine = false;
    // A run that ended inside Start has already moved on to the next action.
    if (_run == run && _hasActiveRoutine && handle.IsRunning())
        _activeRoutine = handle;
    else if (_run == run && !handle.IsRunning())
        _hasActiveRoutine = false;
}

Routines::Routine ActionsThread::RunAction(std::shared_ptr<IAction> action, std::uint64_t run) {
    _activeAction = action;
    // A null action has nothing to run and goes straight on to the next in the queue.
    if (action)
        co_yield action->Execute();
    std::lock_guard lock(_queueLock);
    if (_run != run)
        co_return;
    // This reset must come before HandleActionsQueue, which starts nothing while _hasActiveRoutine
    // is set.
    _activeRoutine = {};
    _hasActiveRoutine = false;
    _activeAction = nullptr;
    HandleActionsQueue();
}

}  // namespace Korvashane::Engine::Actions
