#pragma once
// The game's one logical thread. Other threads hand work to it through the queue,
// which the loop drains once per frame.
#include <cstddef>
#include <functional>

namespace Platform {

class MainThread {
public:
    // The thread that first touches the loop is the main thread unless bound otherwise.
    static void BindToCurrentThread();
    static bool IsCurrent();

    // Thread-safe. The action runs on the main thread at the next drain.
    static void Post(std::function<void()> action);
    // Called (on the posting thread) after every post, so a loop asleep waiting for events
    // wakes for the work; none by default. The handler must be thread-safe.
    static void SetWakeHandler(std::function<void()> wake);
    // Runs what was queued before the call; actions posted meanwhile wait for the next drain.
    // A throwing action is logged and the rest still run. Answers how many ran.
    static std::size_t Drain();
    static std::size_t PendingCount();
    // Blocks until work is posted or `seconds` pass; answers whether work is waiting.
    static bool WaitForPost(double seconds);
    static void Clear();
};

}  // namespace Platform
