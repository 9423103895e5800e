#pragma once
// Routines that belong to a component: they stop when the component is destroyed and, with
// RoutineStop::WhenInactive, also when it is disabled or its object deactivated (the engine's
// usual rule). A component keeps one as a member; a copied component starts with none.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Routines/Routines.h"

namespace Platform::UI {

enum class RoutineStop { WhenInactive, WhenDestroyed };

// The owner token for routines of `component`.
Routines::RoutineOwner OwnerOf(const Component& component, RoutineStop stop = RoutineStop::WhenInactive);

class ComponentRoutines {
public:
    explicit ComponentRoutines(RoutineStop stop = RoutineStop::WhenInactive) : _stop(stop) {}
    ComponentRoutines(const ComponentRoutines& other) : _stop(other._stop) {}
    ComponentRoutines& operator=(const ComponentRoutines&) { return *this; }

    Routines::RoutineHandle Start(const Component& owner, Routines::Routine routine);
    void Stop(const Routines::RoutineHandle& handle);
    void StopAll();
    std::size_t RunningCount() const { return _runner ? _runner->RunningCount() : 0; }

private:
    RoutineStop _stop;
    std::unique_ptr<Routines::RoutineRunner> _runner;
};

}  // namespace Platform::UI
