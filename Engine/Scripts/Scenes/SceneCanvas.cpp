/*
 * Points the scene's canvas at the main camera's renderer camera on waking, and leaves the canvas
 * alone when either camera or the canvas is missing.
 */
#include "Engine/Scripts/Scenes/SceneCanvas.h"

#include "Engine/Scripts/MainCamera.h"
#include "Platform/Core/Camera.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::Scenes {

void SceneCanvas::Awake() {
    auto main = MainCamera::Instance();
    if (!main)
        return;
    auto* canvas = _canvas.Get();
    auto cameraObject = main->GetRendererCamera();
    if (!canvas || !cameraObject)
        return;
    canvas->SetWorldCamera(cameraObject->GetComponent<Platform::Camera>());
}

}  // namespace Korvashane::Engine::Scenes
