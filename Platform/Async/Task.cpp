/*
 * Holds the parts of Task that need no template argument: logging for forgotten tasks, telling
 * cancellation from failure when a coroutine ends, and the Task<void> factories. Those complete
 * the state before handing it out, so awaiting their tasks never suspends.
 */
#include "Platform/Async/Task.h"

#include "Platform/Core/Log.h"

namespace Platform::Async {

namespace detail {

void ForgetTask(const std::shared_ptr<TaskStateBase>& state) {
    if (!state) ThrowEmptyTask();
    state->OnCompleted([](TaskStateBase& finished) {
        if (finished.Status() == TaskStatus::Faulted) Log::Exception(finished.Exception());
    });
}

void ThrowEmptyTask() { throw InvalidOperationException("The task is empty: it was never assigned."); }

// An exception_ptr can't be inspected directly, so it is rethrown and caught by type. It must not
// be null; TakeResult tests that first.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace detail

Task<void> Task<void>::CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetResult();
    return Task<void>(std::move(state));
}

Task<void> Task<void>::FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetException(std::move(error));
    return Task<void>(std::move(state));
}

Task<void> Task<void>::FromCanceled() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetCanceled();
    return Task<void>(std::move(state));
}

}  // namespace Platform::Async
