#pragma once
// Runs posted actions strictly one after another on a host component: an action posted while
// another runs waits; PostImmediate overtakes the waiting ones but never interrupts the
// running one. The next action starts in the frame in which the previous one ended. The
// routines stop with the host (destroyed or disabled) and with the thread itself.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "Engine/Scripts/Actions/IAction.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineRunner.h"

namespace Korvashane::Engine::Actions {

class ActionsThread {
public:
    explicit ActionsThread(Platform::ObjectRef<Platform::Component> handler);
    ActionsThread(const ActionsThread&) = delete;
    ActionsThread& operator=(const ActionsThread&) = delete;

    bool IsIdle() const;
    void Post(std::shared_ptr<IAction> action);
    void PostImmediate(std::shared_ptr<IAction> action);
    void Clear();

    const std::shared_ptr<IAction>& ActiveAction() const { return _activeAction; }

private:
    void HandleActionsQueue();
    Platform::Routines::Routine RunAction(std::shared_ptr<IAction> action, std::uint64_t run);

    mutable std::recursive_mutex _queueLock;
    Platform::ObjectRef<Platform::Component> _handler;
    Platform::Routines::RoutineHandle _activeRoutine;
    bool _hasActiveRoutine = false;
    bool _startingRoutine = false;  // the active routine runs its first step inside Start
    std::uint64_t _run = 0;
    std::shared_ptr<IAction> _activeAction;
    std::deque<std::shared_ptr<IAction>> _actionsQueue;
    std::unique_ptr<Platform::Routines::RoutineRunner> _runner;
};

}  // namespace Korvashane::Engine::Actions
