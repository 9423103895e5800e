/*
 * Holds the cancelled flag and the callbacks waiting for it, and moves once from open to
 * cancelled. Register and Cancel decide under the same mutex, so a callback is either stored
 * before the flag is set or run at once by Register. Callbacks run with the mutex released and may
 * therefore use the same state.
 */
#include "Platform/Async/CancellationState.h"

#include <exception>

#include "Platform/Core/Log.h"

namespace Platform::Async::detail {

namespace {
// A failing callback must not keep the others from running, nor reach whoever cancelled.
void RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("unknown exception in a cancellation callback");
    }
}
}  // namespace

bool CancellationState::IsCancellationRequested() const {
    std::lock_guard lock(_mutex);
    return _cancelled;
}

std::uint64_t CancellationState::Register(std::function<void()> callback) {
    {
        std::lock_guard lock(_mutex);
        if (!_cancelled) {
            // Ids start at 1, which leaves 0 free to mean "already run"; unregistering 0 removes
            // nothing.
            auto id = _nextId++;
            _callbacks.emplace(id, std::move(callback));
            return id;
        }
    }
    RunCallback(callback);
    return 0;
}

void CancellationState::Unregister(std::uint64_t id) {
    std::lock_guard lock(_mutex);
    _callbacks.erase(id);
}

void CancellationState::Cancel() {
    std::map<std::uint64_t, std::function<void()>> callbacks;
    {
        std::lock_guard lock(_mutex);
        if (_cancelled) return;
        _cancelled = true;
        // From here on Unregister no longer finds these callbacks, so it cannot stop one that is
        // still to run.
        callbacks.swap(_callbacks);
    }
    for (auto& [id, callback] : callbacks) RunCallback(callback);
}

bool CancellationState::IsDisposed() const {
    std::lock_guard lock(_mutex);
    return _disposed;
}

void CancellationState::MarkDisposed() {
    std::lock_guard lock(_mutex);
    _disposed = true;
}

void CancellationState::AddLink(std::weak_ptr<CancellationState> parent, std::uint64_t registration) {
    std::lock_guard lock(_mutex);
    _links.push_back(Link{std::move(parent), registration});
}

void CancellationState::DropLinks() {
    std::vector<Link> links;
    {
        std::lock_guard lock(_mutex);
        links.swap(_links);
    }
    // Runs after this state's mutex is released, as Unregister takes the parent's. A parent
    // already gone is skipped.
    for (auto& link : links)
        if (auto parent = link.parent.lock()) parent->Unregister(link.registration);
}

}  // namespace Platform::Async::detail
