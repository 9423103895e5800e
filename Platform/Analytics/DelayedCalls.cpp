/*
 * Holds calls with an absolute due time and runs the ripe ones in the update phase of each frame.
 * The mutex guards only the list, so a running call may itself schedule another through After.
 */
#include "Platform/Analytics/DelayedCalls.h"

#include <algorithm>

#include "Platform/Core/Loop.h"
#include "Platform/Core/Time.h"

namespace Platform::Analytics {

DelayedCalls::DelayedCalls() {
    _tick = Loop::On(FramePhase::Update, [this] { Tick(); });
    _reset = Loop::OnReset().Connect([this] {
        std::lock_guard lock(_mutex);
        _entries.clear();
    });
}

void DelayedCalls::After(double seconds, std::function<void()> call) {
    std::lock_guard lock(_mutex);
    _entries.push_back(Entry{Time::UnscaledTimeSinceStart() + seconds, std::move(call)});
}

void DelayedCalls::Tick() {
    const double now = Time::UnscaledTimeSinceStart();
    std::vector<Entry> due;
    {
        std::lock_guard lock(_mutex);
        // Waiting entries move to the front and due ones to the back, each group in the order
        // added. At time 2.0, entries due at 1.5, 3.0 and 2.0 leave 3.0 waiting and run 1.5, then
        // 2.0.
        auto split = std::stable_partition(_entries.begin(), _entries.end(),
                                           [now](const Entry& e) { return e.due > now; });
        std::move(split, _entries.end(), std::back_inserter(due));
        _entries.erase(split, _entries.end());
    }
    for (auto& entry : due)
        entry.call();
}

}  // namespace Platform::Analytics
