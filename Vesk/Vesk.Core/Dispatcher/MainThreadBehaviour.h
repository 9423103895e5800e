#pragma once
// The queue of work handed to the main thread. Any thread may queue; the frame loop drains
// it once per frame, in the loop's MainThreadQueue phase, beside the platform's own posted
// work, so a continuation queued here resumes in the same part of the frame as any other.
// A drain runs what was queued before it began, in order; work queued meanwhile (also by
// an action of the batch) waits for the next frame. An action that fails is logged and the
// rest of the batch still runs; each action runs at most once.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Core/Signal.h"

namespace Korvashane::Vesk::Core {

class MainThreadBehaviour {
public:
    static constexpr const char* ObjectName = "Vesk.MainThreadBehaviour";

    MainThreadBehaviour();
    ~MainThreadBehaviour();
    MainThreadBehaviour(const MainThreadBehaviour&) = delete;
    MainThreadBehaviour& operator=(const MainThreadBehaviour&) = delete;

    std::thread::id MainThreadId() const { return _mainThreadId; }
    void CallOnUpdate(std::function<void()> action);
    // The per-frame drain; the loop calls it.
    void Update();
    std::size_t PendingCount() const;

private:
    std::thread::id _mainThreadId;
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _callOnUpdate;
    std::vector<std::function<void()>> _executions;
    Platform::Connection _frame;
    Platform::Connection _reset;
};

}  // namespace Korvashane::Vesk::Core
