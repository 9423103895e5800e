#pragma once
// The camera every screen's canvases draw with. The first one created wins and survives scene
// loads; copies that later scenes bring along remove their own objects.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine {

class MainCamera : public Platform::Component {
public:
    MainCamera() = default;
    MainCamera(const MainCamera& other) : Component(other), _rendererCamera(other._rendererCamera) {}

    // The kept instance; none until one is created or after it is destroyed.
    static std::shared_ptr<MainCamera> Instance();

    // The object of the renderer camera, as the first scene's layout sets it.
    std::shared_ptr<Platform::GameObject> GetRendererCamera() const { return _rendererCamera.lock(); }
    // For the layout that builds the first scene.
    void SetRendererCamera(const std::shared_ptr<Platform::GameObject>& camera) { _rendererCamera = camera; }

protected:
    void Awake() override;

private:
    std::weak_ptr<Platform::GameObject> _rendererCamera;
};

}  // namespace Korvashane::Engine
