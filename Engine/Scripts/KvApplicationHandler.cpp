#include "Engine/Scripts/KvApplicationHandler.h"

#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine {

std::shared_ptr<KvApplicationHandler> KvApplicationHandler::Create(std::shared_ptr<IKvApplication> application) {
    auto object = Platform::GameObject::Create(ObjectName);
    auto handler = object->AddComponent<KvApplicationHandler>();
    handler->_app = std::move(application);
    object->KeepAcrossLoads();
    return handler;
}

Platform::Routines::RoutineHandle KvApplicationHandler::StartRoutine(Platform::Routines::Routine routine) {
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

void KvApplicationHandler::StopRoutine(const Platform::Routines::RoutineHandle& handle) {
    if (_routines) _routines->Stop(handle);
}

void KvApplicationHandler::OnDestroy() {
    if (_routines) _routines->StopAll();
    if (_app) _app->OnDestroy();
}

}  // namespace Korvashane::Engine
