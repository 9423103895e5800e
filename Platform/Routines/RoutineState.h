#pragma once
// One started routine: its stack of coroutines (nested routines on top) and what it waits
// for. Owned by the scheduler; runners and handles refer to it weakly.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineOwner.h"

namespace Platform::Routines::detail {

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, While, Custom, Routine };

class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    explicit RoutineState(RoutineOwner owner) : _owner(std::move(owner)) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { DestroyFrames(); }

    bool IsRunning() const { return !_finished && !_stopRequested; }

    RoutineOwner _owner;
    std::vector<Routine::Handle> _stack;
    WaitKind _kind = WaitKind::None;
    std::int64_t _frame = 0;  // the first frame in which the wait may end
    double _deadline = 0;
    std::function<bool()> _predicate;
    std::shared_ptr<IWaitInstruction> _custom;
    RoutineHandle _other;
    bool _finished = false;
    bool _executing = false;
    bool _stopRequested = false;

    void DestroyFrames() {
        while (!_stack.empty()) {
            auto top = _stack.back();
            _stack.pop_back();
            top.destroy();
        }
    }
};

}  // namespace Platform::Routines::detail
