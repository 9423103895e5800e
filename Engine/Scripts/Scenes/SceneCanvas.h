#pragma once
// The canvas of a scene, as its layout sets it. When it wakes, the canvas draws with the main
// camera's renderer camera (when there is a main camera), so every scene shares one camera.
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Canvas.h"

namespace Korvashane::Engine::Scenes {

class SceneCanvas : public Platform::Component {
public:
    SceneCanvas() = default;
    SceneCanvas(const SceneCanvas&) = default;

    Platform::UI::Canvas* GetCanvas() const { return _canvas.Get(); }
    void SetCanvas(Platform::ObjectRef<Platform::UI::Canvas> canvas) { _canvas = std::move(canvas); }

protected:
    void Awake() override;

private:
    Platform::ObjectRef<Platform::UI::Canvas> _canvas;
};

}  // namespace Korvashane::Engine::Scenes
