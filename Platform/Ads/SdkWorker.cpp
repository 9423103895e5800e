/*
 * Runs posted work one item at a time on a single thread. Post and Stop change the shared state
 * under _mutex and wake Run, which drains the queue before it obeys a stop.
 */
#include "Platform/Ads/SdkWorker.h"

#include <exception>
#include <string>

#include "Platform/Core/Log.h"

namespace Platform::Ads {

// The thread starts here, which works because _thread is declared after the mutex, conditions,
// queue and flags that Run uses.
SdkWorker::SdkWorker(const char* name) : _name(name), _thread([this] { Run(); }) {
    _shutdown = Shutdown::Add(Shutdown::Stage::Callbacks, [this] { Stop(); });
}

SdkWorker::~SdkWorker() {
    _shutdown.Disconnect();
    Stop();
}

void SdkWorker::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    // A second Stop finds nothing joinable, and the worker itself must not join its own thread.
    if (_thread.joinable() && !IsCurrent()) _thread.join();
}

void SdkWorker::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        // Stopped at the end of the run: nobody is left to call back.
        if (_stop) return;
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void SdkWorker::WaitIdle() {
    std::unique_lock lock(_mutex);
    // _busy covers the item already taken off the queue but still running.
    _idle.wait(lock, [this] { return (_queue.empty() || _stopped) && !_busy; });
}

bool SdkWorker::IsCurrent() const {
    return std::this_thread::get_id() == _thread.get_id();
}

void SdkWorker::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        if (_queue.empty() && _stop) {
            _stopped = true;
            _idle.notify_all();
            return;
        }
        auto work = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        // Unlocked while the work runs, so a callback can post more work without deadlocking.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(std::string(_name) + " callback failed: " + error.what());
        } catch (...) {
            Log::Error(std::string(_name) + " callback failed");
        }
        lock.lock();
        _busy = false;
        if (_queue.empty())
            _idle.notify_all();
    }
}

}  // namespace Platform::Ads
