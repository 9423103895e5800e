/*
 * Joins void tasks into one and works out the combined outcome of any set. Each input state gets a
 * callback sharing one counter and one target; the callback that brings the count to the set's
 * size settles the target, through FailOrCancel or as a success. The earlier ones only count.
 */
#include "Platform/Async/WhenAll.h"

namespace Platform::Async {

namespace detail {

// Meant for after the last arrival: a state still Running would count as neither failed nor
// cancelled and pass for a success.
bool WhenAllCounter::FailOrCancel(TaskStateBase& target) const {
    std::vector<std::exception_ptr> failures;
    bool canceled = false;
    for (const auto& state : _states) {
        if (state->Status() == TaskStatus::Faulted)
            failures.push_back(state->Exception());
        else if (state->Status() == TaskStatus::Canceled)
            canceled = true;
    }
    if (!failures.empty()) {
        target.TrySetException(std::make_exception_ptr(AggregateException(std::move(failures))));
        return true;
    }
    if (canceled) {
        target.TrySetCanceled();
        return true;
    }
    return false;
}

}  // namespace detail

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& t : tasks) {
        if (!t.IsValid()) detail::ThrowEmptyTask();
        states.push_back(t.SharedState());
    }
    auto target = std::make_shared<detail::TaskState<void>>();
    if (states.empty()) {
        target->TrySetResult();
        return Task<>(target);
    }
    auto counter = std::make_shared<detail::WhenAllCounter>(std::move(states));
    // Callbacks of finished tasks run inside this loop, so the target may be settled before it is
    // returned. A task listed twice registers twice and so arrives twice, which keeps the count
    // right.
    for (std::size_t i = 0; i < counter->Size(); ++i) {
        counter->StateAt(i)->OnCompleted([counter, target](detail::TaskStateBase&) {
            if (!counter->Arrive()) return;
            if (!counter->FailOrCancel(*target)) target->TrySetResult();
        });
    }
    return Task<>(target);
}

}  // namespace Platform::Async
