#pragma once
// A step that takes frames: it hands out a routine to run to its end, and can be cleared.
#include "Platform/Routines/Routine.h"

namespace Korvashane::Engine::Actions {

class IAction {
public:
    virtual ~IAction() = default;
    virtual Platform::Routines::Routine Execute() = 0;
    virtual void Clear() = 0;
};

}  // namespace Korvashane::Engine::Actions
