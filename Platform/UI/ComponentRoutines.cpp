/*
 * Ties routines to a component's life through a weak reference, so the runner can ask whether its
 * owner still counts as live without keeping it alive.
 */
#include "Platform/UI/ComponentRoutines.h"

namespace Platform::UI {

Routines::RoutineOwner OwnerOf(const Component& component, RoutineStop stop) {
    Routines::RoutineOwner owner;
    std::weak_ptr<const Component> weak = component.weak_from_this();
    owner.alive = weak;
    if (stop == RoutineStop::WhenInactive) {
        owner.isActive = [weak] {
            auto c = weak.lock();
            return c && c->IsActiveAndEnabled();
        };
    } else {
        owner.isActive = [weak] {
            auto c = weak.lock();
            return c && c->IsAlive();
        };
    }
    return owner;
}

Routines::RoutineHandle ComponentRoutines::Start(const Component& owner, Routines::Routine routine) {
    // The runner is made at the first Start and bound to that component's token; later calls reuse
    // it, whichever owner they pass.
    if (!_runner) _runner = std::make_unique<Routines::RoutineRunner>(OwnerOf(owner, _stop));
    return _runner->Start(std::move(routine));
}

void ComponentRoutines::Stop(const Routines::RoutineHandle& handle) {
    if (_runner) _runner->Stop(handle);
}

void ComponentRoutines::StopAll() {
    if (_runner) _runner->StopAll();
}

}  // namespace Platform::UI
