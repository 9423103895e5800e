#pragma once
// The routines of one owner. Start runs a routine up to its first yield and answers its
// handle; the runner's destruction, Stop and StopAll end them. Routines also stop by
// themselves when their owner dies or becomes inactive (see RoutineOwner).
// All routines of the process are stepped by one frame-loop driver, so a runner costs
// nothing per frame. Loop::Reset() stops every routine. Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineOwner.h"

namespace Platform::Routines {

namespace detail {
class RoutineState;
}

class RoutineRunner {
public:
    explicit RoutineRunner(RoutineOwner owner = {});
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // For routines that belong to no one.
    static RoutineRunner& Global();

    // A routine whose owner is already gone or inactive is not started: a warning is logged
    // and the handle answers IsRunning() false. An empty Routine raises ArgumentNullException.
    RoutineHandle Start(Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll();
    std::size_t RunningCount() const;

    const RoutineOwner& Owner() const { return _owner; }

private:
    RoutineOwner _owner;
    std::vector<std::weak_ptr<detail::RoutineState>> _routines;
};

}  // namespace Platform::Routines
