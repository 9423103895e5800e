#pragma once
// The emulator's worker thread: operations run one after another, in the order they were
// sent, each after the configured latency, as requests to a remote service would. While
// held, nothing runs, so a test can keep an operation pending as long as it likes.
// An operation does its work and answers how to deliver its result; the delivery runs once
// the operation no longer counts as pending, so whoever sees the result also sees the
// queue without it. WaitUntilIdle returns only after every delivery has run.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "Platform/Core/Shutdown.h"

namespace Platform::Cloud {

class OperationQueue {
public:
    OperationQueue();
    // Stops the worker, as Stop does.
    ~OperationQueue();
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    using Delivery = std::function<void()>;
    // `operation` may answer an empty delivery.
    void Post(std::function<Delivery()> operation);

    // Real seconds each operation waits before it runs (0 by default).
    void SetLatency(double seconds);
    double Latency() const;
    void Hold();
    void Release();
    bool IsHeld() const;
    // Operations posted and not yet finished.
    std::size_t PendingCount() const;
    // Blocks until every posted operation has finished (not while held).
    void WaitUntilIdle() const;
    // Drops what has not run yet, also an operation still waiting out its latency; their
    // waiters see the operations cancelled, on the calling thread. Never waits longer than a
    // running operation takes. Later posts are dropped at once. The end of the run calls it,
    // before the state their deliveries reach is destroyed.
    void Stop();

private:
    void Run();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<std::function<Delivery()>> _operations;
    double _latency = 0;
    bool _held = false;
    bool _stopping = false;
    bool _running = false;     // its work is under way: pending
    bool _delivering = false;  // its result is being handed over: no longer pending, not idle
    std::thread _worker;
    Connection _shutdown;
};

}  // namespace Platform::Cloud
