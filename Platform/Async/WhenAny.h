#pragma once
// WhenAny: completes with the first of the tasks to complete, whatever its outcome: the
// result is that task itself (await it, or read its status). When several are already
// complete, the first in the list wins. It never faults; an empty list is refused with
// ArgumentException. The other tasks go on running.
#include <atomic>
#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Exceptions.h"

namespace Platform::Async {

template <typename T>
Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.");
    for (const auto& t : tasks)
        if (!t.IsValid()) detail::ThrowEmptyTask();
    auto target = std::make_shared<detail::TaskState<Task<T>>>();
    for (const auto& t : tasks) {
        if (t.IsCompleted()) {
            target->TrySetResult(t);
            return Task<Task<T>>(target);
        }
    }
    // The callbacks hold the target weakly: a finished race must not keep the losers' results.
    std::weak_ptr<detail::TaskState<Task<T>>> weak = target;
    for (const auto& t : tasks) {
        auto state = t.SharedState();
        std::weak_ptr<typename std::decay_t<decltype(state)>::element_type> weakState = state;
        state->OnCompleted([weak, weakState](detail::TaskStateBase&) {
            auto winner = weakState.lock();
            if (auto target = weak.lock(); target && winner) target->TrySetResult(Task<T>(winner));
        });
    }
    return Task<Task<T>>(target);
}

}  // namespace Platform::Async
