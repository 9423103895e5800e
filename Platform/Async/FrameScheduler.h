#pragma once
// Holds the tasks that wait on frames or on the loop's clock and completes them in the
// MainThreadQueue phase. Attaches to the loop on first use; Loop::Reset() cancels every
// pending wait. Waits may be added from any thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Signal.h"

namespace Platform::Async::detail {

class FrameScheduler {
public:
    static FrameScheduler& Instance();

    // Completes in the MainThreadQueue phase of frame `frame` or later, once the real time
    // since startup reaches `deadline`.
    Task<> Schedule(std::int64_t frame, double deadline, const CancellationToken& token);

    std::size_t PendingCount() const;

private:
    struct Entry {
        std::shared_ptr<TaskState<void>> state;
        std::int64_t frame;
        double deadline;
        CancellationTokenRegistration registration;
    };

    void EnsureAttached();
    void OnFrame();
    void OnReset();

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    bool _attached = false;
    Connection _wakeConnection;
    bool _resetting = false;
    Connection _frameConnection;
    Connection _resetConnection;
};

}  // namespace Platform::Async::detail
