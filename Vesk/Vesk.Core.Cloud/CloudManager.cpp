/*
 * Runs the start of the cloud client as a shared attempt. Initialize queues a completion source,
 * and the caller that finds the state None also calls TryInitialize. That begins the dependency
 * check, whose outcome ContinueAfterCheck records before NotifyHandlersConnectionResult completes
 * the queued sources.
 */
#include "Vesk/Vesk.Core.Cloud/CloudManager.h"

#include "Platform/Cloud/CloudApp.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Core::Cloud {

using Platform::Cloud::DependencyStatus;

bool CloudManager::IsInitialized() {
    std::lock_guard lock(_lock);
    return _initializationState == CloudInitializationState::Connected;
}

Platform::Async::Task<bool> CloudManager::Initialize() {
    Platform::Async::TaskCompletionSource<bool> source;
    if (IsInitialized()) {
        source.SetResult(true);
        return source.Task();
    }
    bool startsAttempt = false;
    CloudInitializationState noted;
    {
        std::lock_guard sync(_initSync);
        std::lock_guard lock(_lock);
        _initializationResultHandlers.push_back(source);
        noted = _initializationState;
        // The state is tested and changed under the same lock, so of two callers arriving together
        // one starts the attempt and the other finds Connecting and only joins the queue.
        if (noted == CloudInitializationState::None) {
            _initializationState = CloudInitializationState::Connecting;
            noted = CloudInitializationState::Connecting;
            startsAttempt = true;
        }
    }
    // Called with both locks released: TryInitialize takes _lock itself, and std::mutex is not
    // recursive.
    if (startsAttempt) TryInitialize();
    bool changed;
    {
        std::lock_guard lock(_lock);
        changed = _initializationState != noted;
    }
    // When the start throws, TryInitialize sets the state back to None without completing the
    // queue. Here that shows as Connecting turned into None, and the waiting handlers get their
    // result.
    if (changed) NotifyHandlersConnectionResult();
    return source.Task();
}

void CloudManager::TryInitialize() {
    try {
        auto check = Platform::Cloud::CloudApp::DefaultInstance()->CheckAndFixDependencies();
        // The coroutine receives its own shared pointer to the manager. For an object that no
        // shared pointer owns, shared_from_this throws std::bad_weak_ptr, which the catch below
        // treats as a failed start.
        ContinueAfterCheck(shared_from_this(), check).Forget();
    } catch (const std::exception& e) {
        {
            std::lock_guard lock(_lock);
            _initializationState = CloudInitializationState::None;
        }
        VLog::LogError(e);
    }
}

Platform::Async::Task<> CloudManager::ContinueAfterCheck(std::shared_ptr<CloudManager> self,
                                                         Platform::Async::Task<DependencyStatus> check) {
    bool available = false;
    try {
        // co_await binds tighter than ==, so the awaited status is compared, not the task.
        available = co_await check == DependencyStatus::Available;
    } catch (const std::exception& e) {
        // A check that fails counts as unavailable; the next Initialize tries again.
        VLog::LogError(e);
    }
    {
        std::lock_guard lock(self->_lock);
        self->_initializationState = available ? CloudInitializationState::Connected : CloudInitializationState::None;
    }
    // Comes before the notification, so that handlers completed by the next call find the handles
    // in CloudContext.
    if (available) CloudContext::Renew();
    self->NotifyHandlersConnectionResult();
}

void CloudManager::NotifyHandlersConnectionResult() {
    bool result = IsInitialized();
    std::vector<Platform::Async::TaskCompletionSource<bool>> handlers;
    {
        std::lock_guard lock(_lock);
        // Swapping the list out under the lock hands each handler to one call only. SetResult then
        // runs unlocked, so a continuation may call Initialize again without a deadlock.
        handlers.swap(_initializationResultHandlers);
    }
    for (const auto& handler : handlers) handler.SetResult(result);
}

}  // namespace Korvashane::Vesk::Core::Cloud
