#pragma once
// Starts the cloud client: one dependency check at a time, shared by every caller that
// arrives while it runs. A failed attempt leaves the state None, so the next call retries;
// success is final for the process. Made through a shared pointer (the attempt keeps it
// alive until it ends).
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Cloud/CloudOperation.h"
#include "Vesk/Vesk.Core.Cloud/CloudInitializationState.h"
#include "Vesk/Vesk.Core.Cloud/ICloudManager.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudManager final : public ICloudManager, public std::enable_shared_from_this<CloudManager> {
public:
    CloudManager() = default;

    bool IsInitialized() override;
    Platform::Async::Task<bool> Initialize() override;

private:
    void TryInitialize();
    static Platform::Async::Task<> ContinueAfterCheck(std::shared_ptr<CloudManager> self,
                                                      Platform::Async::Task<Platform::Cloud::DependencyStatus> check);
    void NotifyHandlersConnectionResult();

    // Order: _initSync first, then _lock; never the reverse.
    std::mutex _initSync;
    std::mutex _lock;
    std::vector<Platform::Async::TaskCompletionSource<bool>> _initializationResultHandlers;
    CloudInitializationState _initializationState = CloudInitializationState::None;
};

}  // namespace Korvashane::Vesk::Core::Cloud
