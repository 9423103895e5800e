#pragma once
// The shared host of every animation routine, on a persistent object "KV.AnimationsHandler".
// A routine started here for an owner component stops by itself once that owner is
// destroyed (disabling the owner does not stop it).
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineRunner.h"

namespace Korvashane::Engine::Animations {

class AnimationsHandler : public Platform::Component {
public:
    static constexpr const char* ObjectName = "KV.AnimationsHandler";

    AnimationsHandler() = default;
    AnimationsHandler(const AnimationsHandler&) = delete;

    // Created on first use (and again after it was destroyed).
    static std::shared_ptr<AnimationsHandler> Instance();

    Platform::Routines::RoutineHandle StartAnimationRoutine(const Platform::Component& handler,
                                                            Platform::Routines::Routine animation);
    void StopAnimationRoutine(const Platform::Routines::RoutineHandle& animation);

protected:
    void OnDestroy() override;

private:
    struct OwnerRoutines {
        std::weak_ptr<const Platform::Component> owner;
        std::shared_ptr<Platform::Routines::RoutineRunner> runner;
    };

    static std::mutex s_syncRoot;
    static std::weak_ptr<AnimationsHandler> s_instance;

    std::vector<OwnerRoutines> _owners;
    int _starting = 0;  // starts in progress: an animation's first step may start others
};

}  // namespace Korvashane::Engine::Animations
