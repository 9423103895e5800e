#pragma once
// Lets asynchronous code wait on a transition: awaiting allows the instruction to run and
// starts it, then continues when it completes (at once when it already has). Never fails.
#include <coroutine>
#include <functional>
#include <memory>

#include "Engine/Scripts/Async/TransitionInstruction.h"

namespace Korvashane::Engine::Async {

class TransitionOperationAwaiter {
public:
    explicit TransitionOperationAwaiter(std::shared_ptr<TransitionInstruction> asyncOp) : _asyncOp(std::move(asyncOp)) {
        if (_asyncOp) _asyncOp->AllowRun();
    }

    bool IsCompleted() const { return !_asyncOp || _asyncOp->IsCompleted(); }
    // The handler removes itself from the instruction, then runs the continuation.
    void OnCompleted(std::function<void()> continuation) {
        if (!_asyncOp) {
            continuation();
            return;
        }
        auto connection = std::make_shared<Platform::Connection>();
        auto resumed = std::make_shared<bool>(false);
        *connection = _asyncOp->OnCompleted([connection, resumed, continuation = std::move(continuation)](TransitionInstruction&) {
            if (*resumed) return;
            *resumed = true;
            connection->Disconnect();
            continuation();
        });
    }
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) {
        if (IsCompleted()) return false;
        OnCompleted([handle] { handle.resume(); });
        return true;
    }
    void await_resume() const {}

private:
    std::shared_ptr<TransitionInstruction> _asyncOp;
};

}  // namespace Korvashane::Engine::Async
