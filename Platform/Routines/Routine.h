#pragma once
// A frame-stepped routine: a generator coroutine that yields wait instructions.
//
//   Routine Blink(Image& image) {
//       for (;;) { image.SetVisible(!image.Visible()); co_yield WaitForSeconds{0.5}; }
//   }
//   runner.Start(Blink(image));
//
// Creating a Routine runs nothing; RoutineRunner::Start runs it synchronously up to its first
// yield. Each yield decides when it resumes (frame N is the frame in which it yields, or the
// last frame run when it yields between frames):
//   WaitForNextFrame{} / nullptr       Routines phase of frame N+1 (after Update).
//   WaitForEndOfFrame{}                EndOfFrame phase of frame N when yielded before it, else N+1.
//   WaitForSeconds{s}                  Routines phase of the first frame M > N whose scaled
//                                      time since N reaches s (within a nanosecond).
//   WaitForSecondsRealtime{s}          the same on the real clock.
//   WaitUntil{p} / WaitWhile{p}        asked at once; then in the Routines phase of each frame
//                                      from N+1; resumes as soon as satisfied.
//   shared_ptr<IWaitInstruction>       the same, asking KeepWaiting().
//   another Routine                    runs it inside this one at once (up to its first yield);
//                                      this one goes on the moment it ends, in that frame.
//   RoutineHandle                      waits, asked like WaitUntil, until that routine stopped.
// An exception escaping a routine (or a nested one, or a wait's predicate) is logged and ends
// the whole routine; nothing else is affected.
// g++ 12 may destroy temporaries of a co_yield operand too early: build a WaitWhile, a
// WaitUntil or a nested routine made from a lambda as a named local, then yield that.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Routines/IWaitInstruction.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/WaitForEndOfFrame.h"
#include "Platform/Routines/WaitForNextFrame.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitForSecondsRealtime.h"
#include "Platform/Routines/WaitUntil.h"
#include "Platform/Routines/WaitWhile.h"

namespace Platform::Routines {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine yielded last; a nested routine is carried as its coroutine.
    using Instruction = std::variant<WaitForNextFrame, WaitForEndOfFrame, WaitForSeconds, WaitForSecondsRealtime,
                                     WaitUntil, WaitWhile, std::shared_ptr<IWaitInstruction>, RoutineHandle, Handle>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always yield_value(WaitForNextFrame w) { return Set(w); }
        std::suspend_always yield_value(std::nullptr_t) { return Set(WaitForNextFrame{}); }
        std::suspend_always yield_value(WaitForEndOfFrame w) { return Set(w); }
        std::suspend_always yield_value(WaitForSeconds w) { return Set(w); }
        std::suspend_always yield_value(WaitForSecondsRealtime w) { return Set(w); }
        std::suspend_always yield_value(WaitUntil w) { return Set(std::move(w)); }
        std::suspend_always yield_value(WaitWhile w) { return Set(std::move(w)); }
        std::suspend_always yield_value(RoutineHandle h) { return Set(std::move(h)); }
        std::suspend_always yield_value(Routine&& nested) { return Set(nested.Release()); }
        template <typename W>
            requires std::is_base_of_v<IWaitInstruction, W>
        std::suspend_always yield_value(std::shared_ptr<W> w) {
            return Set(std::shared_ptr<IWaitInstruction>(std::move(w)));
        }

        Instruction instruction;
        std::exception_ptr error;

    private:
        template <typename V>
        std::suspend_always Set(V&& value) {
            instruction = std::forward<V>(value);
            return {};
        }
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over to whoever runs it.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

}  // namespace Platform::Routines
