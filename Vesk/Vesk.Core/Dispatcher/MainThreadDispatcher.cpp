/*
 * Routes static calls to one shared behaviour, whose pointer is read and replaced under
 * s_syncRoot. Callers leave the lock holding their own shared_ptr, so the instance survives a
 * concurrent DestroyForTests until their call ends. An awaiter compares thread ids to decide
 * whether its coroutine can continue at once or must be queued.
 */
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "Vesk/Vesk.Core/Dispatcher/MainThreadBehaviour.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadBehaviourMissingException.h"

namespace Korvashane::Vesk::Core {
namespace {

std::mutex s_syncRoot;
std::shared_ptr<MainThreadBehaviour> s_instance;  // guarded by s_syncRoot

std::shared_ptr<MainThreadBehaviour> Instance() {
    std::lock_guard lock(s_syncRoot);
    if (!s_instance) throw MainThreadBehaviourMissingException();
    return s_instance;
}

// The program's load hook: whoever links the dispatcher gets its behaviour before main().
[[maybe_unused]] const bool s_createdOnLoad = (MainThreadDispatcher::Initialize(), true);

}  // namespace

void MainThreadDispatcher::Initialize() {
    // The behaviour records its constructing thread as the main thread, so the call that creates
    // it decides which thread that is.
    std::lock_guard lock(s_syncRoot);
    if (!s_instance) s_instance = std::make_shared<MainThreadBehaviour>();
}

std::thread::id MainThreadDispatcher::MainThreadId() { return Instance()->MainThreadId(); }

void MainThreadDispatcher::CallOnUpdate(std::function<void()> action) { Instance()->CallOnUpdate(std::move(action)); }

void MainThreadDispatcher::DestroyForTests() {
    // Declared outside the locked block so that, if this is the last reference, the behaviour's
    // destructor runs after s_syncRoot is released.
    std::shared_ptr<MainThreadBehaviour> old;
    {
        std::lock_guard lock(s_syncRoot);
        old.swap(s_instance);
    }
}

bool SwitchToMainThreadAwaitable::Awaiter::IsCompleted() const {
    return std::this_thread::get_id() == MainThreadDispatcher::MainThreadId();
}

void SwitchToMainThreadAwaitable::Awaiter::OnCompleted(std::function<void()> continuation) const {
    MainThreadDispatcher::CallOnUpdate(std::move(continuation));
}

}  // namespace Korvashane::Vesk::Core
