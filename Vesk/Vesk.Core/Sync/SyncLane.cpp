#include "Vesk/Vesk.Core/Sync/SyncLane.h"

namespace Korvashane::Vesk::Core::Sync {

SyncLane::SyncLane() : _state(std::make_shared<State>()) {}

std::size_t SyncLane::WaitingCount() const {
    return _state->waiting.size();
}

bool SyncLane::IsRunning() const {
    return _state->running;
}

void SyncLane::StartDraining() {
    if (_state->running)
        return;
    Drain(_state).Forget();
}

Platform::Async::Task<> SyncLane::Drain(std::shared_ptr<State> state) {
    state->running = true;
    while (!state->waiting.empty()) {
        auto start = std::move(state->waiting.front().start);
        state->waiting.pop_front();
        // RunJob hands every failure to the job's callers, also one thrown before the job was a
        // task: nothing reaches the lane.
        co_await start();
    }
    state->running = false;
}

}  // namespace Korvashane::Vesk::Core::Sync
