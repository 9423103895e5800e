/*
 * Makes a shared TransitionInstruction awaitable: co_await goes through GetAwaiter, and building
 * the awaiter already lets the instruction run. A null pointer counts as completed.
 */
#pragma once
#include <memory>

#include "Engine/Scripts/Async/TransitionOperationAwaiter.h"

namespace Korvashane::Engine::Async {

class TransitionOperationExtensions {
public:
    static TransitionOperationAwaiter GetAwaiter(std::shared_ptr<TransitionInstruction> asyncOp) {
        return TransitionOperationAwaiter(std::move(asyncOp));
    }
};

// co_await instruction; inside a task coroutine.
inline TransitionOperationAwaiter operator co_await(std::shared_ptr<TransitionInstruction> asyncOp) {
    return TransitionOperationExtensions::GetAwaiter(std::move(asyncOp));
}

}  // namespace Korvashane::Engine::Async
