#pragma once
// Refers to a started routine without owning it. A default handle refers to none.
#include <memory>

namespace Platform::Routines {

namespace detail {
class RoutineState;
}

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    // False once it ended, failed or was stopped.
    bool IsRunning() const;
    // Ends the routine now (its locals are destroyed); when called from inside the routine
    // itself, it ends at its next yield. Stopping an ended routine does nothing.
    void Stop() const;

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a._state.owner_before(b._state) && !b._state.owner_before(a._state);
    }

private:
    std::weak_ptr<detail::RoutineState> _state;
};

}  // namespace Platform::Routines
