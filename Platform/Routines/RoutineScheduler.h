#pragma once
// Steps every started routine: one handler in the Routines phase and one in the EndOfFrame
// phase for the whole process, attached on first use. Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Core/Signal.h"
#include "Platform/Routines/RoutineState.h"

namespace Platform::Routines::detail {

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    // Registers the routine and runs it up to its first wait.
    std::shared_ptr<RoutineState> Start(Routine routine, const RoutineOwner& owner);
    void Stop(RoutineState& state);
    std::size_t ActiveCount() const;

private:
    void EnsureAttached();
    void OnRoutines();
    void OnEndOfFrame();
    void OnReset();

    // Resumes the routine until it waits on something not yet over, or ends.
    void Advance(RoutineState& state);
    // Records what the routine waits for; false when the wait is already over.
    bool BeginWait(RoutineState& state, Routine::Instruction& instruction);
    bool IsWaitOver(RoutineState& state);
    // Asks the wait with the routine marked busy, so a stop from inside it is deferred.
    bool Poll(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> _active;
    std::vector<std::shared_ptr<RoutineState>> _endOfFrame;
    std::vector<std::shared_ptr<RoutineState>> _endOfFrameBatch;
    bool _needsCompact = false;
    bool _attached = false;
    bool _resetting = false;
    Connection _routinesConnection;
    Connection _endOfFrameConnection;
    Connection _wakeConnection;
    Connection _resetConnection;
};

}  // namespace Platform::Routines::detail
