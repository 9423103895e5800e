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
    return _routines.Start(*this, std::move(routine));
}

void RoutinesHandler::StopRoutine(const Platform::Routines::RoutineHandle& handle) {
    _routines.Stop(handle);
}

void RoutinesHandler::StopAllRoutines() {
    _routines.StopAll();
}

}  // namespace Korvashane::Engine::Coroutines
