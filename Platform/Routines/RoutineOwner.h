#pragma once
// Who a routine belongs to. `alive` expires when the owner is destroyed; `isActive` answers
// false while the owner is disabled. Either stops the owner's routines (checked when starting
// and before every resumption). An owner whose `alive` was never set is always alive, and one
// without `isActive` always active: that is the ownerless, global case.
#include <functional>
#include <memory>

namespace Platform::Routines {

struct RoutineOwner {
    std::weak_ptr<const void> alive;
    std::function<bool()> isActive;

    bool IsAlive() const {
        const std::weak_ptr<const void> never;
        const bool neverSet = !alive.owner_before(never) && !never.owner_before(alive);
        return neverSet || !alive.expired();
    }
    bool IsActive() const { return IsAlive() && (!isActive || isActive()); }
};

}  // namespace Platform::Routines
