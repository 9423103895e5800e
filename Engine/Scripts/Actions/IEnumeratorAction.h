#pragma once
// An action made of a routine, bound to the object it belongs to: once that object is gone the
// action runs nothing and its clear action is not called. The routine runs once.
#include <functional>
#include <memory>

#include "Engine/Scripts/Actions/IAction.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Routines/IWaitInstruction.h"

namespace Korvashane::Engine::Actions {

class IEnumeratorAction : public IAction {
public:
    using Handler = Platform::ObjectRef<Platform::Component>;

    IEnumeratorAction(Handler handler, Platform::Routines::Routine job, std::function<void()> onClearAction);

    // Waits `delay` seconds of game time (the time scale slows and stops it), then runs the action.
    static std::shared_ptr<IEnumeratorAction> DelayAction(Handler handler, float delay,
                                                          std::function<void()> action);
    static std::shared_ptr<IEnumeratorAction> Delay(Handler handler, float delay);
    static std::shared_ptr<IEnumeratorAction> WaitFor(
        Handler handler, std::shared_ptr<Platform::Routines::IWaitInstruction> wait);
    // Waits one frame, then runs the action.
    static std::shared_ptr<IEnumeratorAction> Callable(Handler handler, std::function<void()> action);
    static std::shared_ptr<IEnumeratorAction> Just(Handler handler, Platform::Routines::Routine job,
                                                   std::function<void()> onClearAction);

    Platform::Routines::Routine Execute() override;
    void Clear() override;

    const Handler& JobHandler() const { return _jobHandler; }

private:
    Handler _jobHandler;
    Platform::Routines::Routine _job;
    std::function<void()> _onClearAction;
};

}  // namespace Korvashane::Engine::Actions
