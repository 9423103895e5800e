/*
 * Both calls lock the weak reference first, so a handle whose routine is gone answers false and
 * its Stop does nothing.
 */
#include "Platform/Routines/RoutineHandle.h"

#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/RoutineState.h"

namespace Platform::Routines {

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (auto state = _state.lock()) detail::RoutineScheduler::Instance().Stop(*state);
}

}  // namespace Platform::Routines
