#pragma once
// A base for composite actions: their routines run on the application's persistent host, and
// clearing stops them and clears every child.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scripts/Actions/IAction.h"
#include "Platform/Routines/RoutineHandle.h"

namespace Korvashane::Engine::Actions {

class ActionController : public IAction {
public:
    void Clear() override;
    Platform::Routines::Routine Execute() override = 0;

protected:
    // None without a live application host.
    Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine enumerator);
    Platform::Routines::Routine ExecuteChild(std::shared_ptr<IAction> child);
    // After `delay` seconds of game time.
    Platform::Routines::RoutineHandle PostDelay(float delay, std::function<void()> action);

private:
    std::vector<std::shared_ptr<IAction>> _children;
    std::vector<Platform::Routines::RoutineHandle> _routines;
};

}  // namespace Korvashane::Engine::Actions
