#pragma once
// WhenAll: completes when every task has completed.
//  - all succeeded: the values in the order of the tasks (Task<> for void tasks);
//  - any faulted: faulted with an AggregateException holding every failure, in task order
//    (cancellations are not failures and are not included);
//  - otherwise, any cancelled: cancelled.
// An empty list completes at once.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Exceptions.h"

namespace Platform::Async {

namespace detail {

// Counts the finished tasks and builds the outcome once the last one is in.
class WhenAllCounter {
public:
    explicit WhenAllCounter(std::vector<std::shared_ptr<TaskStateBase>> states) : _states(std::move(states)) {}
    std::size_t Size() const { return _states.size(); }
    const std::shared_ptr<TaskStateBase>& StateAt(std::size_t index) const { return _states[index]; }
    // True for the call that saw the last task finish.
    bool Arrive() {
        std::lock_guard lock(_mutex);
        return ++_arrived == _states.size();
    }
    // Completes `target` with the failure or cancellation of the set; false when all succeeded.
    bool FailOrCancel(TaskStateBase& target) const;

private:
    std::mutex _mutex;
    std::size_t _arrived = 0;
    std::vector<std::shared_ptr<TaskStateBase>> _states;
};

}  // namespace detail

Task<> WhenAll(const std::vector<Task<>>& tasks);

template <typename T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& t : tasks) {
        if (!t.IsValid()) detail::ThrowEmptyTask();
        states.push_back(t.SharedState());
    }
    auto target = std::make_shared<detail::TaskState<std::vector<T>>>();
    if (states.empty()) {
        target->TrySetResult({});
        return Task<std::vector<T>>(target);
    }
    auto counter = std::make_shared<detail::WhenAllCounter>(std::move(states));
    for (std::size_t i = 0; i < counter->Size(); ++i) {
        counter->StateAt(i)->OnCompleted([counter, target](detail::TaskStateBase&) {
            if (!counter->Arrive()) return;
            if (counter->FailOrCancel(*target)) return;
            std::vector<T> values;
            values.reserve(counter->Size());
            for (std::size_t k = 0; k < counter->Size(); ++k)
                values.push_back(static_cast<detail::TaskState<T>&>(*counter->StateAt(k)).Value());
            target->TrySetResult(std::move(values));
        });
    }
    return Task<std::vector<T>>(target);
}

}  // namespace Platform::Async
