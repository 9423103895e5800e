/*
 * Drives started routines from two frame-loop handlers, each routine being a stack of coroutines
 * whose top one is resumed. Start lists a routine and hands it to Advance, which alternates
 * between resuming the coroutine and letting BeginWait record what it yielded, until a wait is not
 * over or the routine ends. Later the Routines pass polls the listed waits, while end-of-frame
 * waits sit in a queue of their own. A routine stopped while its own code runs is only marked, and
 * the code that resumed or polled it calls Finish afterwards.
 */
#include "Platform/Routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Overloaded.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Time.h"

namespace Platform::Routines::detail {
namespace {

// Sums of frame deltas drift by a few ulps; a span that close counts as reached.
constexpr double kTimeTolerance = 1e-9;

std::int64_t NextFrameNumber() { return Time::FrameCount() + 1; }

}  // namespace

RoutineScheduler& RoutineScheduler::Instance() {
    // Never destroyed: routines still suspended at exit stay reachable instead of dangling.
    static auto* instance = new RoutineScheduler();
    return *instance;
}

void RoutineScheduler::EnsureAttached() {
    if (_attached) return;
    _attached = true;
    _routinesConnection = Loop::On(FramePhase::Routines, [this] { OnRoutines(); });
    _endOfFrameConnection = Loop::On(FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
    _resetConnection = Loop::OnReset().Connect([this] { OnReset(); });
    // A running routine is polled every frame.
    _wakeConnection = Loop::AddWakeSource([this](double& soonest) {
        if (!_active.empty() || !_endOfFrame.empty()) soonest = 0;
    });
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine routine, const RoutineOwner& owner) {
    if (!routine.IsValid()) throw ArgumentNullException("The routine is empty.");
    EnsureAttached();
    auto state = std::make_shared<RoutineState>(owner);
    // The state takes over the coroutine before the checks below, so Finish also destroys the
    // coroutine of a refused routine.
    state->_stack.push_back(routine.Release());
    // During a reset the refusal is silent and the owner is not asked. The caller still gets a
    // state, already finished, so its handle answers not running.
    if (_resetting || !owner.IsActive()) {
        if (!_resetting) Log::Warning("A routine was not started: its owner is inactive or destroyed.");
        Finish(*state);
        return state;
    }
    // Listed before its first run, so a count or a reset made by that run includes it.
    _active.push_back(state);
    Advance(*state);
    return state;
}

// IsRunning answers false after either branch, because it looks at the stop mark as well as the
// finished mark.
void RoutineScheduler::Stop(RoutineState& state) {
    if (state._finished) return;
    if (state._executing) {
        // Its coroutine is on the stack right now: end it once it yields.
        state._stopRequested = true;
        return;
    }
    Finish(state);
}

std::size_t RoutineScheduler::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_active.begin(), _active.end(), [](const auto& s) { return !s->_finished; }));
}

// Marks first and destroys last: destructors run from here may call Stop on this same routine, and
// the finished mark makes that call return at once. The state can stay in the lists until a later
// pass, so the passes must skip finished entries.
void RoutineScheduler::Finish(RoutineState& state) {
    if (state._finished) return;
    state._finished = true;
    state._stopRequested = false;
    state._kind = WaitKind::None;
    state._predicate = nullptr;
    state._custom.reset();
    state._other = {};
    _needsCompact = true;
    // Locals of the routine are destroyed here; their destructors may start or stop routines.
    state.DestroyFrames();
}

// Loops instead of returning after one resume, so conditions already met and nested routines cost
// no frame. When an outer routine yields a nested one that ends without waiting, the push, the
// nested run, the pop and the outer routine's next stretch all happen in one call.
void RoutineScheduler::Advance(RoutineState& state) {
    if (state._finished || state._executing) return;
    for (;;) {
        if (state._finished) return;
        auto top = state._stack.back();
        state._executing = true;
        top.resume();
        state._executing = false;
        // A stop asked for during the resume wins over whatever the coroutine did: its yielded
        // instruction or its error is dropped and the whole stack is destroyed.
        if (state._stopRequested) {
            Finish(state);
            return;
        }
        if (top.done()) {
            // Copied out before destroy, which frees the promise holding it.
            auto error = top.promise().error;
            state._stack.pop_back();
            top.destroy();
            if (error) Log::Exception(error);
            // An error in a nested routine ends the whole stack: the routines below it are
            // destroyed, not resumed, so they get no chance to catch it.
            if (error || state._stack.empty()) {
                Finish(state);
                return;
            }
            continue;  // the routine that ran it goes on in this same frame
        }
        auto instruction = std::move(top.promise().instruction);
        top.promise().instruction = WaitForNextFrame{};
        bool over;
        try {
            over = !BeginWait(state, instruction);
        } catch (...) {
            Log::Exception(std::current_exception());
            Finish(state);
            return;
        }
        // A predicate or custom wait polled by BeginWait may have stopped this very routine; Poll
        // left that stop pending for this check.
        if (state._stopRequested) {
            Finish(state);
            return;
        }
        if (!over) return;
    }
}

// Conditions are polled at once, and one already met lets Advance go on in the same frame. Timed
// waits are not polled here: the frame number set first holds them until the next frame, even when
// their span is zero.
bool RoutineScheduler::BeginWait(RoutineState& state, Routine::Instruction& instruction) {
    state._frame = NextFrameNumber();
    return std::visit(
        Platform::Overloaded{
            [&](WaitForNextFrame) {
                state._kind = WaitKind::NextFrame;
                return true;
            },
            [&](WaitForEndOfFrame) {
                state._kind = WaitKind::EndOfFrame;
                // Yielded in the Routines phase of frame 10, the wait is due at the end of frame
                // 10. Yielded in EndOfFrame itself, or outside a frame while the count is 10, it
                // is due in frame 11.
                const bool beforeEnd = Loop::IsInFrame() && Loop::CurrentPhase() < FramePhase::EndOfFrame;
                state._frame = beforeEnd ? Time::FrameCount() : Time::FrameCount() + 1;
                _endOfFrame.push_back(state.shared_from_this());
                return true;
            },
            [&](WaitForSeconds w) {
                state._kind = WaitKind::ScaledSeconds;
                state._deadline = Time::TimeSinceStart() + w.seconds;
                return true;
            },
            [&](WaitForSecondsRealtime w) {
                state._kind = WaitKind::RealSeconds;
                state._deadline = Time::RealtimeSinceStartup() + w.seconds;
                return true;
            },
            [&](WaitUntil& w) {
                state._kind = WaitKind::Until;
                state._predicate = std::move(w.predicate);
                return !Poll(state);
            },
            [&](WaitWhile& w) {
                state._kind = WaitKind::While;
                state._predicate = std::move(w.predicate);
                return !Poll(state);
            },
            [&](std::shared_ptr<IWaitInstruction>& w) {
                state._kind = WaitKind::Custom;
                state._custom = std::move(w);
                return !Poll(state);
            },
            [&](RoutineHandle& h) {
                state._kind = WaitKind::Routine;
                state._other = std::move(h);
                return !Poll(state);
            },
            [&](Routine::Handle nested) {
                // Runs inside this routine: it is resumed next, right away.
                state._kind = WaitKind::None;
                state._stack.push_back(nested);
                return false;
            },
        },
        instruction);
}

// The guard's destructor clears the mark even when a predicate throws; a routine left marked would
// be skipped by later passes.
bool RoutineScheduler::Poll(RoutineState& state) {
    struct Busy {
        RoutineState& state;
        explicit Busy(RoutineState& s) : state(s) { state._executing = true; }
        ~Busy() { state._executing = false; }
    } busy(state);
    return IsWaitOver(state);
}

// A frame wait counts as over whenever it is asked about, since the frame check in OnRoutines does
// the waiting. An empty predicate or custom wait also counts as over, so it cannot hold a routine
// forever.
bool RoutineScheduler::IsWaitOver(RoutineState& state) {
    bool over = true;
    switch (state._kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame: break;
        // Ten deltas of 0.1 add up to 0.9999999999999999, so without the tolerance a one-second
        // wait begun at 0 would last a frame too long.
        case WaitKind::ScaledSeconds: over = Time::TimeSinceStart() + kTimeTolerance >= state._deadline; break;
        case WaitKind::RealSeconds: over = Time::RealtimeSinceStartup() + kTimeTolerance >= state._deadline; break;
        case WaitKind::Until: over = !state._predicate || state._predicate(); break;
        case WaitKind::While: over = !state._predicate || !state._predicate(); break;
        case WaitKind::Custom: over = !state._custom || !state._custom->KeepWaiting(); break;
        case WaitKind::Routine: over = !state._other.IsRunning(); break;
    }
    if (over) {
        state._kind = WaitKind::None;
        state._predicate = nullptr;
        state._custom.reset();
        state._other = {};
    }
    return over;
}

void RoutineScheduler::OnRoutines() {
    const auto frame = Time::FrameCount();
    // Routines started during this pass have run already and wait for a later frame.
    const std::size_t count = _active.size();
    // A reset from inside a routine empties the list under our feet: re-check its size.
    for (std::size_t i = 0; i < count && i < _active.size(); ++i) {
        // Looked up by index each time, as a routine started during the pass can make the vector
        // reallocate.
        RoutineState* state = _active[i].get();
        if (state->_finished || state->_executing) continue;
        try {
            // Asked before the frame check, so an inactive owner ends its routines even when their
            // waits are not due yet.
            if (!state->_owner.IsActive()) {
                Finish(*state);
                continue;
            }
            // End-of-frame waits are left to OnEndOfFrame; Poll would report them over in this
            // earlier phase.
            if (state->_kind == WaitKind::EndOfFrame || state->_frame > frame) continue;
            const bool over = Poll(*state);
            if (state->_stopRequested) {
                Finish(*state);
                continue;
            }
            if (!over) continue;
        } catch (...) {
            state->_executing = false;
            Log::Exception(std::current_exception());
            Finish(*state);
            continue;
        }
        Advance(*state);
    }
    // Removal waits for the end of the pass, because erasing inside the loop would shift entries
    // and skip some.
    Compact();
}

void RoutineScheduler::OnEndOfFrame() {
    const auto frame = Time::FrameCount();
    _endOfFrameBatch.clear();
    // Swapped out first, so a routine that yields another end-of-frame wait while resumed lands in
    // the new queue, not in the list being walked.
    _endOfFrameBatch.swap(_endOfFrame);
    for (auto& entry : _endOfFrameBatch) {
        RoutineState& state = *entry;
        // A routine stopped while waiting leaves its entry behind; it is dropped here.
        if (state._finished || state._kind != WaitKind::EndOfFrame) continue;
        if (state._frame > frame) {
            _endOfFrame.push_back(entry);
            continue;
        }
        try {
            if (!state._owner.IsActive()) {
                Finish(state);
                continue;
            }
        } catch (...) {
            Log::Exception(std::current_exception());
            Finish(state);
            continue;
        }
        state._kind = WaitKind::None;
        Advance(state);
    }
    _endOfFrameBatch.clear();
}

void RoutineScheduler::Compact() {
    if (!_needsCompact) return;
    std::erase_if(_active, [](const std::shared_ptr<RoutineState>& s) { return s->_finished; });
    _needsCompact = false;
}

void RoutineScheduler::OnReset() {
    // Makes Start refuse routines that the destructors of stopped ones try to start, which would
    // otherwise outlive the reset.
    _resetting = true;
    auto active = std::move(_active);
    _active.clear();
    _endOfFrame.clear();
    for (auto& state : active) Stop(*state);
    _needsCompact = false;
    _resetting = false;
}

}  // namespace Platform::Routines::detail
