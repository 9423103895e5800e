/*
 * Builds the persistent host object, ties routines to it and passes its destruction on to the
 * application object.
 */
#include "Engine/Scripts/KvApplicationHandler.h"

#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine {

std::shared_ptr<KvApplicationHandler> KvApplicationHandler::Create(std::shared_ptr<IKvApplication> application) {
    auto object = Platform::GameObject::Create(ObjectName);
    auto handler = object->AddComponent<KvApplicationHandler>();
    // Set only after AddComponent returns, so the component exists for a moment without an
    // application; OnDestroy checks for that.
    handler->_app = std::move(application);
    object->KeepAcrossLoads();
    return handler;
}

Platform::Routines::RoutineHandle KvApplicationHandler::StartRoutine(Platform::Routines::Routine routine) {
    return _routines.Start(*this, std::move(routine));
}

void KvApplicationHandler::StopRoutine(const Platform::Routines::RoutineHandle& handle) {
    _routines.Stop(handle);
}

void KvApplicationHandler::OnDestroy() {
    // Routines are stopped before the application is told.
    _routines.StopAll();
    if (_app) _app->OnDestroy();
}

}  // namespace Korvashane::Engine
