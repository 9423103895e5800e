#pragma once
// The thread a simulated SDK calls back on, as real SDKs do. Work runs in the order posted;
// a throwing callback is logged and the rest still run.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "Platform/Core/Shutdown.h"

namespace Platform::Ads {

class SdkWorker {
public:
    explicit SdkWorker(const char* name);
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    void Post(std::function<void()> work);
    // Blocks until everything posted so far has run (tests, reset). Never call it from the worker.
    void WaitIdle();
    bool IsCurrent() const;
    // Runs what was posted and ends the thread; later posts are dropped. The end of the run
    // calls it, before the game's state is destroyed.
    void Stop();

private:
    void Run();

    const char* _name;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stop = false;
    bool _stopped = false;
    std::thread _thread;
    Connection _shutdown;
};

}  // namespace Platform::Ads
