#pragma once
// A wait instruction that plays a transition. It starts its work lazily: when a routine first
// waits on it, when it is awaited, or when Run() is called; one built to wait for a trigger
// starts only after ActiveTrigger(). Its owner calls Complete() when the work is done.
// Idle -> running (the run action has been called, at most once) -> completed, never back.
// A routine waiting on it starts it in the same frame and resumes in the first frame after
// Complete(). A run action that throws completes the instruction, so nothing waits on it
// forever, and the failure reaches whoever started it. Main thread only; adding and removing OnCompleted handlers is also safe from
// other threads.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Core/Signal.h"
#include "Platform/Routines/IWaitInstruction.h"

namespace Korvashane::Engine::Async {

class TransitionInstruction : public Platform::Routines::IWaitInstruction,
                              public std::enable_shared_from_this<TransitionInstruction> {
public:
    using RunAction = std::function<void(TransitionInstruction&)>;
    using CompletedHandler = std::function<void(TransitionInstruction&)>;

    explicit TransitionInstruction(bool waitForTrigger = false, RunAction onRunAction = nullptr);
    TransitionInstruction(const TransitionInstruction&) = delete;
    TransitionInstruction& operator=(const TransitionInstruction&) = delete;

    // A new instruction, already completed, with no work.
    static std::shared_ptr<TransitionInstruction> Completed();

    bool IsRunning() const { return _running; }
    bool IsCompleted() const { return _completed; }

    // Added to a completed instruction, the handler runs at once and is not kept. Otherwise it
    // stays until the connection is disconnected.
    Platform::Connection OnCompleted(CompletedHandler handler);

    void Run();
    void ActiveTrigger();
    void TryToRun();
    void Complete();

    // Asked by the routine once per frame while it waits.
    bool KeepWaiting() override;
    // For awaiting: allows the instruction to run and tries to start it.
    void AllowRun();

private:
    struct Handler {
        std::uint64_t id;
        std::shared_ptr<CompletedHandler> handler;
    };
    struct Handlers {
        std::mutex mutex;
        std::uint64_t nextId = 1;
        std::vector<Handler> entries;
    };

    RunAction _onRunAction;
    bool _completed = false;
    bool _running = false;
    bool _canRun = false;
    bool _waitingForTrigger = false;
    std::shared_ptr<Handlers> _onCompleted;
};

}  // namespace Korvashane::Engine::Async
