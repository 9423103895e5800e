#pragma once
// A callback list of a simulated SDK: handlers are added and removed from any thread and
// invoked on the SDK's worker thread. An invocation uses the list as it was when it began.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Core/Signal.h"

namespace Platform::Ads {

template <typename... Args>
class SdkCallback {
public:
    using Handler = std::function<void(Args...)>;

    SdkCallback() : _state(std::make_shared<State>()) {}
    SdkCallback(const SdkCallback&) = delete;
    SdkCallback& operator=(const SdkCallback&) = delete;

    Connection Add(Handler handler) {
        std::lock_guard lock(_state->mutex);
        auto id = _state->nextId++;
        _state->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        std::weak_ptr<State> weak = _state;
        return Connection([weak, id] {
            auto state = weak.lock();
            if (!state)
                return;
            std::lock_guard lock(state->mutex);
            std::erase_if(state->handlers, [id](const auto& entry) { return entry.first == id; });
        });
    }

    void Invoke(const Args&... args) const {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> snapshot;
        {
            std::lock_guard lock(_state->mutex);
            snapshot = _state->handlers;
        }
        for (auto& entry : snapshot)
            (*entry.second)(args...);
    }

    std::size_t Count() const {
        std::lock_guard lock(_state->mutex);
        return _state->handlers.size();
    }

private:
    struct State {
        std::mutex mutex;
        std::uint64_t nextId = 1;
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Platform::Ads
