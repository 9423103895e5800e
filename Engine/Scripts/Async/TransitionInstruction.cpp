#include "Engine/Scripts/Async/TransitionInstruction.h"

namespace Korvashane::Engine::Async {

TransitionInstruction::TransitionInstruction(bool waitForTrigger, RunAction onRunAction)
    : _onRunAction(std::move(onRunAction)), _waitingForTrigger(waitForTrigger), _onCompleted(std::make_shared<Handlers>()) {}

std::shared_ptr<TransitionInstruction> TransitionInstruction::Completed() {
    auto instruction = std::make_shared<TransitionInstruction>();
    instruction->_completed = true;
    return instruction;
}

Platform::Connection TransitionInstruction::OnCompleted(CompletedHandler handler) {
    if (!handler) return {};
    if (_completed) {
        handler(*this);
        return {};
    }
    std::uint64_t id;
    {
        std::lock_guard lock(_onCompleted->mutex);
        id = _onCompleted->nextId++;
        _onCompleted->entries.push_back(Handler{id, std::make_shared<CompletedHandler>(std::move(handler))});
    }
    std::weak_ptr<Handlers> weak = _onCompleted;
    return Platform::Connection([weak, id] {
        auto handlers = weak.lock();
        if (!handlers) return;
        std::lock_guard lock(handlers->mutex);
        auto& entries = handlers->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id == id) {
                entries.erase(it);
                return;
            }
        }
    });
}

void TransitionInstruction::Run() {
    _canRun = true;
    TryToRun();
}

void TransitionInstruction::ActiveTrigger() {
    _waitingForTrigger = false;
    TryToRun();
}

void TransitionInstruction::AllowRun() {
    _canRun = true;
    TryToRun();
}

void TransitionInstruction::TryToRun() {
    if (!_canRun || _waitingForTrigger || _completed || _running) return;
    _running = true;
    if (!_onRunAction) return;
    // The action may drop the last owner of this instruction (through a completion handler);
    // it and the instruction stay alive until it returns.
    auto keepAlive = weak_from_this().lock();
    auto action = _onRunAction;
    try {
        action(*this);
    } catch (...) {
        // Work that failed to start is over: its waiters go on, and the failure reaches
        // whoever started it.
        if (!_completed) Complete();
        throw;
    }
}

void TransitionInstruction::Complete() {
    // A handler may drop the last owner of this instruction; stay alive until all have run.
    auto keepAlive = weak_from_this().lock();
    auto handlers = _onCompleted;
    _completed = true;
    _running = false;
    std::vector<Handler> snapshot;
    {
        std::lock_guard lock(handlers->mutex);
        snapshot = handlers->entries;
    }
    for (const auto& entry : snapshot) {
        bool live = false;
        {
            std::lock_guard lock(handlers->mutex);
            for (const auto& e : handlers->entries) live = live || e.id == entry.id;
        }
        if (live) (*entry.handler)(*this);
    }
}

bool TransitionInstruction::KeepWaiting() {
    if (!_running && !_completed) {
        _canRun = true;
        TryToRun();
    }
    return !_completed;
}

}  // namespace Korvashane::Engine::Async
