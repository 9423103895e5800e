/*
 * Records each routine and child as it is started, so that Clear can reach them all. Entries stay
 * recorded until then, even when they have finished.
 */
#include "Engine/Scripts/Actions/ActionController.h"

#include "Engine/Scripts/KvApplication.h"

namespace Korvashane::Engine::Actions {

namespace Routines = Platform::Routines;

namespace {
// Both parameters are taken by value so that the coroutine owns them through the wait; references
// would dangle once PostDelay returned.
Routines::Routine WaitThenRun(float delay, std::function<void()> action) {
    co_yield Routines::WaitForSeconds{delay};
    if (action)
        action();
}
}  // namespace

Routines::RoutineHandle ActionController::StartRoutine(Routines::Routine enumerator) {
    auto host = KvApplication::Handler();
    if (!host)
        return {};
    auto handle = host->StartRoutine(std::move(enumerator));
    _routines.push_back(handle);
    return handle;
}

// The child must not be null. Its routine is not added to _routines, so the caller has to yield or
// start it.
Routines::Routine ActionController::ExecuteChild(std::shared_ptr<IAction> child) {
    _children.push_back(child);
    return child->Execute();
}

Routines::RoutineHandle ActionController::PostDelay(float delay, std::function<void()> action) {
    return StartRoutine(WaitThenRun(delay, std::move(action)));
}

void ActionController::Clear() {
    auto host = KvApplication::Handler();
    for (auto& routine : _routines) {
        if (host)
            host->StopRoutine(routine);
        else
            routine.Stop();
    }
    _routines.clear();
    // Moved out first, so a child whose Clear calls back into this controller can't change the
    // list being walked.
    auto children = std::move(_children);
    _children.clear();
    for (auto& child : children)
        if (child)
            child->Clear();
}

}  // namespace Korvashane::Engine::Actions
