#pragma once
// Resumptions handed from other threads to the main thread. They travel through the
// main-thread queue, but are also kept here: Loop::Reset() clears that queue, and a dropped
// resumption would leave its coroutine suspended forever, so a reset runs them instead.
#include <functional>

namespace Platform::Async::detail {

class MainThreadHandoff {
public:
    // Thread-safe. Runs the action on the main thread at the next drain (or reset), in order.
    static void Post(std::function<void()> action);
    // Main thread: makes sure a reset runs what is still waiting. Cheap after the first call.
    static void HookReset();
    static void RunPending();
};

}  // namespace Platform::Async::detail
