#pragma once
// A persistent host of frame-stepped routines, with listeners for the application's pause
// and focus changes.
#include <functional>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/UI/ComponentRoutines.h"

namespace Korvashane::Engine::Coroutines {

class RoutinesHandler : public Platform::Component {
public:
    RoutinesHandler() = default;
    RoutinesHandler(const RoutinesHandler&) = delete;

    // A new object "KV.CoroutinesHandler-" followed by the local date and time, kept across
    // scene loads, with the handler on it.
    static std::shared_ptr<RoutinesHandler> Create();
    // Clears both listeners and destroys the handler's object (its routines stop with it).
    void Destroy();

    std::function<void(bool)> OnApplicationPauseListener;
    std::function<void(bool)> OnApplicationFocusListener;

    Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine routine);
    void StopRoutine(const Platform::Routines::RoutineHandle& handle);
    void StopAllRoutines();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;

private:
    Platform::UI::ComponentRoutines _routines;
};

}  // namespace Korvashane::Engine::Coroutines
