#pragma once
// A callback registered on a token. It stays registered until Dispose() (not on destruction,
// so a registration can be ignored safely); disposing twice does nothing.
#include <cstdint>
#include <memory>

namespace Platform::Async {

namespace detail {
class CancellationState;
}

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

}  // namespace Platform::Async
