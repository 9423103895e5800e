#include "Engine/Scripts/Coroutines/RoutinesHandler.h"

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Engine::Coroutines {

std::shared_ptr<RoutinesHandler> RoutinesHandler::Create() {
    auto now = std::chrono::floor<std::chrono::seconds>(Platform::Time::LocalNow());
    auto object = Platform::GameObject::Create(fmt::format("KV.CoroutinesHandler-{:%m/%d/%Y %H:%M:%S}", now));
    object->KeepAcrossLoads();
    return object->AddComponent<RoutinesHandler>();
}

void RoutinesHandler::Destroy() {
    OnApplicationPauseListener = nullptr;
    OnApplicationFocusListener = nullptr;
    StopAllRoutines();
    GetGameObject().Destroy();
}

void RoutinesHandler::Awake() { GetGameObject().KeepAcrossLoads(); }

void RoutinesHandler::OnDestroy() { StopAllRoutines(); }

void RoutinesHandler::OnApplicationPause(bool pause) {
    // A copy runs: the listener may clear itself (Destroy) during the call.
    if (auto listener = OnApplicationPauseListener) listener(pause);
}

void RoutinesHandler::OnApplicationFocus(bool focus) {
    if (auto listener = OnApplicationFocusListener) listener(focus);
}

Platform::Routines::RoutineHandle RoutinesHandler::StartRoutine(Platform::Routines::Routine routine) {
    if (!_routines) {
        std::weak_ptr<const void> alive = shared_from_this();
        std::weak_ptr<Component> self = shared_from_this();
        _routines = std::make_unique<Platform::Routines::RoutineRunner>(Platform::Routines::RoutineOwner{
            alive, [self] {
                auto component = self.lock();
                return component && component->IsActiveAndEnabled();
            }});
    }
    return _routines->Start(std::move(routine));
}

void RoutinesHandler::StopRoutine(const Platform::Routines::RoutineHandle& handle) {
    if (_routines) _routines->Stop(handle);
}

void RoutinesHandler::StopAllRoutines() {
    if (_routines) _routines->StopAll();
}

}  // namespace Korvashane::Engine::Coroutines
