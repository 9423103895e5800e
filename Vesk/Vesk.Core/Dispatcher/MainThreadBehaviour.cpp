#include "Vesk/Vesk.Core/Dispatcher/MainThreadBehaviour.h"

#include <exception>

#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"

namespace Korvashane::Vesk::Core {

MainThreadBehaviour::MainThreadBehaviour() : _mainThreadId(std::this_thread::get_id()) {
    _frame = Platform::Loop::On(Platform::FramePhase::MainThreadQueue, [this] { Update(); });
    // A loop restarted from zero (tests) drops the work still queued for the old run.
    _reset = Platform::Loop::OnReset().Connect([this] {
        std::lock_guard lock(_mutex);
        _callOnUpdate.clear();
    });
}

MainThreadBehaviour::~MainThreadBehaviour() {
    _frame.Disconnect();
    _reset.Disconnect();
}

void MainThreadBehaviour::CallOnUpdate(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _callOnUpdate.push_back(std::move(action));
}

std::size_t MainThreadBehaviour::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _callOnUpdate.size();
}

void MainThreadBehaviour::Update() {
    {
        std::lock_guard lock(_mutex);
        if (_callOnUpdate.empty()) return;
        _executions.swap(_callOnUpdate);
    }
    // The batch is this frame's alone; nothing else touches _executions but this drain.
    auto batch = std::move(_executions);
    _executions.clear();
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Platform::Log::Exception(e);
        } catch (...) {
            Platform::Log::Error("unknown exception in a main-thread dispatcher action");
        }
    }
}

}  // namespace Korvashane::Vesk::Core
