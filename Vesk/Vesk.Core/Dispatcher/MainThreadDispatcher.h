#pragma once
// The backend's way back to the main thread: cloud results that complete on worker
// threads are queued here and run during the next frame. The behaviour is created once,
// when the program loads, before anything can call it.
#include <functional>
#include <thread>

#include "Vesk/Vesk.Core/Dispatcher/SwitchToMainThreadAwaitable.h"

namespace Korvashane::Vesk::Core {

class MainThreadDispatcher {
public:
    // Creates the behaviour once; later calls do nothing.
    static void Initialize();
    // Raise MainThreadBehaviourMissingException when the behaviour does not exist.
    static std::thread::id MainThreadId();
    static void CallOnUpdate(std::function<void()> action);
    static SwitchToMainThreadAwaitable SwitchToMainThread() { return SwitchToMainThreadAwaitable(); }

    // Drops the behaviour and its queue, so tests can see the dispatcher without it.
    static void DestroyForTests();
};

}  // namespace Korvashane::Vesk::Core
