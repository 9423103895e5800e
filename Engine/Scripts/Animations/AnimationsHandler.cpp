/*
 * Runs animation routines on behalf of other components, with one runner per owner kept in a list
 * on a single shared component. A start prunes finished entries, finds or creates the owner's
 * runner and hands the routine to it. Each runner gets a check that both owner and host are alive.
 * Both ends are held weakly, so an entry prolongs neither life.
 */
#include "Engine/Scripts/Animations/AnimationsHandler.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::Animations {

namespace Routines = Platform::Routines;

std::mutex AnimationsHandler::s_syncRoot;
std::weak_ptr<AnimationsHandler> AnimationsHandler::s_instance;

std::shared_ptr<AnimationsHandler> AnimationsHandler::Instance() {
    // A destroyed component can still be locked while someone holds a pointer to it, so IsAlive is
    // asked as well.
    auto live = [] {
        auto instance = s_instance.lock();
        return instance && instance->IsAlive() ? instance : nullptr;
    };
    if (auto instance = live())
        return instance;
    std::lock_guard lock(s_syncRoot);
    if (auto instance = live())
        return instance;
    auto object = Platform::GameObject::Create(ObjectName);
    auto handler = object->AddComponent<AnimationsHandler>();
    object->KeepAcrossLoads();
    s_instance = handler;
    return handler;
}

Routines::RoutineHandle AnimationsHandler::StartAnimationRoutine(const Platform::Component& handler,
                                                                 Routines::Routine animation) {
    // An outer start may still be in its first step with a running count of 0; pruning in a nested
    // start could drop its runner from the list.
    if (_starting == 0)
        std::erase_if(_owners, [](const OwnerRoutines& entry) {
            return entry.owner.expired() || entry.runner->RunningCount() == 0;
        });
    std::weak_ptr<const Platform::Component> owner = handler.shared_from_this();
    // Owners are compared by shared ownership, not address, so a new component at a reused address
    // does not match an expired entry.
    auto entry = std::find_if(_owners.begin(), _owners.end(), [&](const OwnerRoutines& e) {
        return !e.owner.owner_before(owner) && !owner.owner_before(e.owner);
    });
    if (entry == _owners.end()) {
        std::weak_ptr<const Platform::Component> host = shared_from_this();
        Routines::RoutineOwner routineOwner{owner, [owner, host] {
                                                auto o = owner.lock();
                                                auto h = host.lock();
                                                return o && o->IsAlive() && h && h->IsAlive();
                                            }};
        _owners.push_back(
            OwnerRoutines{owner, std::make_shared<Routines::RoutineRunner>(std::move(routineOwner))});
        entry = std::prev(_owners.end());
    }
    // The local copy keeps the runner alive if a nested start grows the list or OnDestroy clears
    // it; `entry` may dangle by then.
    auto runner = entry->runner;
    ++_starting;
    struct Done {
        int& starting;
        // A destructor lowers the count even when Start throws; otherwise pruning would never run
        // again.
        ~Done() { --starting; }
    } done{_starting};
    return runner->Start(std::move(animation));
}

void AnimationsHandler::StopAnimationRoutine(const Routines::RoutineHandle& animation) {
    animation.Stop();
}

void AnimationsHandler::OnDestroy() {
    _owners.clear();
}

}  // namespace Korvashane::Engine::Animations
