#pragma once
// The canvas of a scene, as its layout sets it.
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

private:
    Platform::ObjectRef<Platform::UI::Canvas> _canvas;
};

}  // namespace Korvashane::Engine::Scenes
