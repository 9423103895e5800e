/*
 * Keeps the first component to wake as the shared instance and destroys the object of a later one.
 */
#include "Engine/Scripts/Scenes/SceneEventSystem.h"

#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::Scenes {

std::weak_ptr<SceneEventSystem> SceneEventSystem::s_instance;

std::shared_ptr<SceneEventSystem> SceneEventSystem::Instance() {
    auto instance = s_instance.lock();
    // A destroyed instance counts as none, so the next one to wake can take its place.
    return instance && instance->IsAlive() ? instance : nullptr;
}

void SceneEventSystem::Awake() {
    if (auto existing = Instance(); existing && existing.get() != this) {
        GetGameObject().Destroy();
        return;
    }
    s_instance = std::dynamic_pointer_cast<SceneEventSystem>(shared_from_this());
    GetGameObject().KeepAcrossLoads();
}

}  // namespace Korvashane::Engine::Scenes
