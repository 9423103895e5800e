#pragma once
// The one input event system of the run. Every scene may bring one; the first survives scene
// loads and any later one removes its own object.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::Scenes {

class SceneEventSystem : public Platform::Component {
public:
    SceneEventSystem() = default;
    SceneEventSystem(const SceneEventSystem& other) : Component(other), _eventSystem(other._eventSystem) {}

    static std::shared_ptr<SceneEventSystem> Instance();

    Platform::Component* EventSystem() const { return _eventSystem.Get(); }
    void SetEventSystem(Platform::ObjectRef<Platform::Component> eventSystem) {
        _eventSystem = std::move(eventSystem);
    }

protected:
    void Awake() override;

private:
    static std::weak_ptr<SceneEventSystem> s_instance;
    Platform::ObjectRef<Platform::Component> _eventSystem;
};

}  // namespace Korvashane::Engine::Scenes
