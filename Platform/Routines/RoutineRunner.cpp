#include "Platform/Routines/RoutineRunner.h"

#include <algorithm>

#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/RoutineState.h"

namespace Platform::Routines {

RoutineRunner::RoutineRunner(RoutineOwner owner) : _owner(std::move(owner)) {}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineRunner& RoutineRunner::Global() {
    // Never destroyed, like the scheduler it feeds.
    static auto* global = new RoutineRunner();
    return *global;
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    // Forget routines that ended, so a long-lived runner does not grow.
    if (_routines.size() >= 16 && _routines.size() == _routines.capacity())
        std::erase_if(_routines, [](const std::weak_ptr<detail::RoutineState>& w) {
            auto s = w.lock();
            return !s || !s->IsRunning();
        });
    auto state = detail::RoutineScheduler::Instance().Start(std::move(routine), _owner);
    if (state->IsRunning()) _routines.push_back(state);
    return RoutineHandle(state);
}

void RoutineRunner::Stop(const RoutineHandle& handle) { handle.Stop(); }

void RoutineRunner::StopAll() {
    // Stopping runs the routines' destructors, which may start new routines here.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& weak : routines)
        if (auto state = weak.lock()) detail::RoutineScheduler::Instance().Stop(*state);
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(), [](const auto& w) {
        auto s = w.lock();
        return s && s->IsRunning();
    }));
}

}  // namespace Platform::Routines
