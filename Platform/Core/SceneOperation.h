#pragma once
// The progress of an asynchronous scene load or unload. A load reaches 0.9 once its scene is
// ready and waits there while activation is held back; activating builds the scene, and the
// operation is done (progress 1) in that same frame. A failed operation is done at once
// with Failed() true and its reason in Error().
#include <string>

#include "Platform/Core/Scene.h"
#include "Platform/Core/Signal.h"

namespace Platform {

class SceneOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // The scene loaded or unloaded (invalid after an unload or a failure).
    Scene GetScene() const { return _scene; }
    // Raised once when done, failed or not; a receiver connected after that is not called.
    Signal<SceneOperation&>& Completed() { return _completed; }

    // Scene loader only.
    void SetProgress(float progress) { _progress = progress; }
    void SetScene(Scene scene) { _scene = std::move(scene); }
    void Finish(std::string error = {});

private:
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    std::string _error;
    Scene _scene;
    Signal<SceneOperation&> _completed;
};

}  // namespace Platform
