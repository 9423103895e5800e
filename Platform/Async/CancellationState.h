#pragma once
// Shared state of a cancellation source and its tokens. Thread-safe.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform::Async::detail {

class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    // Nobody can observe a linked state once it is gone: its parents forget it.
    ~CancellationState() { DropLinks(); }

    bool IsCancellationRequested() const;
    // Answers 0 when the state was already cancelled: the callback has then run, here.
    std::uint64_t Register(std::function<void()> callback);
    void Unregister(std::uint64_t id);
    // Runs the callbacks in the order registered, on the calling thread; a throwing
    // callback is logged and the others still run. Later calls do nothing.
    void Cancel();

    bool IsDisposed() const;
    void MarkDisposed();

    // Links this state to parents so that it is cancelled with them; dropped at disposal.
    void AddLink(std::weak_ptr<CancellationState> parent, std::uint64_t registration);
    void DropLinks();

private:
    struct Link {
        std::weak_ptr<CancellationState> parent;
        std::uint64_t registration;
    };

    mutable std::mutex _mutex;
    bool _cancelled = false;
    bool _disposed = false;
    std::uint64_t _nextId = 1;
    std::map<std::uint64_t, std::function<void()>> _callbacks;
    std::vector<Link> _links;
};

}  // namespace Platform::Async::detail
