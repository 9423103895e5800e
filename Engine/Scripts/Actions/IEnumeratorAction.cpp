/*
 * Turns waits, callbacks and ready-made routines into actions. The factories build a routine with
 * one of the local coroutines, or take one from the caller, and hand it to the constructor;
 * Execute then yields that routine to its runner, and Clear calls the optional clear action. Both
 * do nothing once the bound handler is gone.
 */
#include "Engine/Scripts/Actions/IEnumeratorAction.h"

namespace Korvashane::Engine::Actions {

namespace Routines = Platform::Routines;

namespace {

// Parameters are taken by value so that the coroutine frame owns them; a reference could dangle
// once the caller returns and the wait goes on. Delay passes no action, hence the test: calling an
// empty std::function throws.
Routines::Routine WaitThenRun(float delay, std::function<void()> action) {
    co_yield Routines::WaitForSeconds{delay};
    if (action)
        action();
}

Routines::Routine FrameThenRun(std::function<void()> action) {
    co_yield Routines::WaitForNextFrame{};
    if (action)
        action();
}

// A null wait yields nothing, so the routine simply ends.
Routines::Routine WaitOn(std::shared_ptr<Routines::IWaitInstruction> wait) {
    if (wait)
        co_yield wait;
}

}  // namespace

IEnumeratorAction::IEnumeratorAction(Handler handler, Routines::Routine job,
                                     std::function<void()> onClearAction)
    : _jobHandler(std::move(handler)), _job(std::move(job)), _onClearAction(std::move(onClearAction)) {}

std::shared_ptr<IEnumeratorAction> IEnumeratorAction::DelayAction(Handler handler, float delay,
                                                                  std::function<void()> action) {
    return std::make_shared<IEnumeratorAction>(std::move(handler), WaitThenRun(delay, std::move(action)),
                                               nullptr);
}

std::shared_ptr<IEnumeratorAction> IEnumeratorAction::Delay(Handler handler, float delay) {
    return DelayAction(std::move(handler), delay, nullptr);
}

std::shared_ptr<IEnumeratorAction> IEnumeratorAction::WaitFor(
    Handler handler, std::shared_ptr<Routines::IWaitInstruction> wait) {
    return std::make_shared<IEnumeratorAction>(std::move(handler), WaitOn(std::move(wait)), nullptr);
}

std::shared_ptr<IEnumeratorAction> IEnumeratorAction::Callable(Handler handler,
                                                               std::function<void()> action) {
    return std::make_shared<IEnumeratorAction>(std::move(handler), FrameThenRun(std::move(action)), nullptr);
}

std::shared_ptr<IEnumeratorAction> IEnumeratorAction::Just(Handler handler, Routines::Routine job,
                                                           std::function<void()> onClearAction) {
    return std::make_shared<IEnumeratorAction>(std::move(handler), std::move(job), std::move(onClearAction));
}

Routines::Routine IEnumeratorAction::Execute() {
    if (!_jobHandler.IsAlive() || !_job.IsValid())
        co_return;
    // The job is moved out, so this object gives up its routine with the first run.
    co_yield std::move(_job);
}

void IEnumeratorAction::Clear() {
    if (_jobHandler.IsAlive() && _onClearAction)
        _onClearAction();
}

}  // namespace Korvashane::Engine::Actions
