/*
 * Runs posted operations one at a time on a worker thread and hands over each result as a separate
 * step. Post appends to a deque; Run takes from its front, waits out the latency, does the work
 * and then the delivery. One mutex guards the deque and the flags, and one condition wakes both
 * the worker and WaitUntilIdle. Work and deliveries run with the mutex released, so they can post
 * again.
 */
#include "Platform/Cloud/OperationQueue.h"

#include <chrono>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"

namespace Platform::Cloud {

// The worker may enter Run before this body starts, so _worker has to stay declared after the
// mutex, the condition and the flags that Run reads.
OperationQueue::OperationQueue() : _worker([this] { Run(); }) {
    _shutdown = Shutdown::Add(Shutdown::Stage::Callbacks, [this] { Stop(); });
}

OperationQueue::~OperationQueue() {
    _shutdown.Disconnect();
    Stop();
}

void OperationQueue::Stop() {
    std::deque<std::function<Delivery()>> dropped;
    {
        // Flag and swap share one lock: a concurrent Post either lands in `dropped` or finds the
        // queue stopped, so nothing stays behind in the deque.
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_operations);
    }
    _changed.notify_all();
    // A delivery may itself call Stop, and a thread cannot join itself.
    if (_worker.joinable() && _worker.get_id() != std::this_thread::get_id()) _worker.join();
    dropped.clear();
}

void OperationQueue::Post(std::function<Delivery()> operation) {
    std::function<Delivery()> dropped;
    {
        std::lock_guard lock(_mutex);
        // Stopped: nothing runs it any more. It is dropped outside the lock, as its waiter is
        // called back at once and may ask the queue again.
        if (_stopping) {
            dropped = std::move(operation);
        } else {
            _operations.push_back(std::move(operation));
        }
    }
    if (!dropped) _changed.notify_all();
}

void OperationQueue::SetLatency(double seconds) {
    // The negated comparison also refuses NaN, which `seconds < 0` would let through.
    if (!(seconds >= 0)) throw ArgumentOutOfRangeException("The emulator latency must be zero or more seconds.");
    std::lock_guard lock(_mutex);
    _latency = seconds;
}

double OperationQueue::Latency() const {
    std::lock_guard lock(_mutex);
    return _latency;
}

void OperationQueue::Hold() {
    std::lock_guard lock(_mutex);
    _held = true;
}

void OperationQueue::Release() {
    {
        std::lock_guard lock(_mutex);
        _held = false;
    }
    _changed.notify_all();
}

bool OperationQueue::IsHeld() const {
    std::lock_guard lock(_mutex);
    return _held;
}

std::size_t OperationQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _operations.size() + (_running ? 1 : 0);
}

void OperationQueue::WaitUntilIdle() const {
    std::unique_lock lock(_mutex);
    if (_held && !_operations.empty()) throw InvalidOperationException("The cloud emulator is held; release it first.");
    // Called from an operation or a delivery, this would wait for its own caller to finish.
    _changed.wait(lock, [this] { return _stopping || (_operations.empty() && !_running && !_delivering); });
}

void OperationQueue::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || (!_held && !_operations.empty()); });
        if (_stopping) return;
        auto operation = std::move(_operations.front());
        _operations.pop_front();
        _running = true;
        // Read once per operation: a SetLatency during the wait counts from the next one.
        const double latency = _latency;
        // Waited out on the condition rather than asleep, so the queue's end never waits for it.
        if (latency > 0 &&
            _changed.wait_for(lock, std::chrono::duration<double>(latency), [this] { return _stopping; })) {
            _running = false;
            return;
        }
        lock.unlock();
        Delivery delivery;
        try {
            delivery = operation();
        } catch (const std::exception& e) {
            Log::Error(std::string("Cloud emulator operation failed: ") + e.what());
        }
        operation = nullptr;
        lock.lock();
        _running = false;
        // Both flags change under one lock, so WaitUntilIdle cannot see a gap between work and
        // delivery.
        _delivering = true;
        lock.unlock();
        try {
            if (delivery) delivery();
        } catch (const std::exception& e) {
            Log::Error(std::string("Cloud emulator delivery failed: ") + e.what());
        }
        delivery = nullptr;
        lock.lock();
        _delivering = false;
        _changed.notify_all();
    }
}

}  // namespace Platform::Cloud
