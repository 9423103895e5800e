#pragma once
// Calls made on the main thread once the loop's frame time has moved on by their delay.
// Dropped by Loop::Reset.
#include <functional>
#include <mutex>
#include <vector>

#include "Platform/Core/Signal.h"

namespace Platform::Analytics {

class DelayedCalls {
public:
    DelayedCalls();
    // A delay of 0 still waits for the next frame's update, as an SDK answering "soon" does.
    void After(double seconds, std::function<void()> call);

private:
    void Tick();

    struct Entry {
        double due;
        std::function<void()> call;
    };
    std::mutex _mutex;
    std::vector<Entry> _entries;
    Connection _tick;
    Connection _reset;
};

}  // namespace Platform::Analytics
