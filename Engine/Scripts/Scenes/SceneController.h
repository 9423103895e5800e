#pragma once
// The base of every screen and dialog: one per scene, on one of its root objects. Its hooks
// run in this order for a scene the manager opens:
//   OnCreateScene (when the component wakes; Args already holds the request's arguments),
//   OnEnableSecene, OnStartScene (before its first frame), OnEnteredScene (once its enter
//   transition has completed; not ordered against OnStartScene),
//   ... OnExitScene (at most once, when it starts to leave), OnDisableScene, OnDestroyScene.
// A scene that other code loaded (the first screen) gets OnEnteredScene before OnCreateScene.
// OnExitScene runs at destruction when no exit ran before. Focus: OnResumeScene (on regaining
// focus while Started), then OnSceneFocus. The back key reaches OnBackButtonPressed of the top
// scene only. Main thread only.
//
// Layouts add the controller after the scene's canvas exists and is set with
// SetSceneRenderer (or build the root inactive and activate it last): the controller reports
// itself to the manager as soon as it wakes.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/Scenes/SceneAttributes.h"
#include "Engine/Scripts/Scenes/SceneNode.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineRunner.h"
#include "Platform/UI/Canvas.h"

namespace Korvashane::Engine::Scenes {

class SceneManager;

class SceneController : public Platform::Component {
public:
    SceneController() = default;
    SceneController(const SceneController&) = delete;

    // Layout: the scene's canvas; the manager writes the scene's level into its sorting order
    // and disables it when the scene has left.
    Platform::UI::Canvas* SceneRenderer() const { return _sceneRenderer.Get(); }
    void SetSceneRenderer(Platform::ObjectRef<Platform::UI::Canvas> canvas) {
        _sceneRenderer = std::move(canvas);
    }

    Platform::Scene SceneId() const;
    bool IsValid() const;
    // This scene's node, registered on the spot when missing.
    std::shared_ptr<SceneNode> Node();
    // The node's arguments; never absent.
    std::shared_ptr<ArgsBundle> Args();
    const std::string& SceneName();
    SceneManager* Manager() const { return _sceneManager; }

    // Asks the manager to close this scene with every scene below it; nothing when refused.
    void CloseScene();
    void ExitScene();

    // Runs the action on the next frame, as a routine of this scene (stopped with it).
    Platform::Routines::RoutineHandle Post(std::function<void()> action);
    // After `delay` seconds of real time (the game's time scale does not slow it); a delay of 0
    // means the next frame.
    Platform::Routines::RoutineHandle PostDelay(std::function<void()> action, float delay);
    // After the wait instruction or routine has let go.
    Platform::Routines::RoutineHandle PostDelay(
        std::function<void()> action, std::shared_ptr<Platform::Routines::IWaitInstruction> instruction);
    Platform::Routines::RoutineHandle PostDelay(std::function<void()> action,
                                                Platform::Routines::Routine routine);

    // Replaces any earlier result. A value of another type than later asked for is an invalid cast.
    template <typename V>
    void SetSceneResult(V&& result) {
        _result = Engine::detail::Box(std::forward<V>(result));
        _hasResult = true;
    }
    template <typename T>
    T GetSceneResult(T defaultValue) const {
        if (!_hasResult)
            return defaultValue;
        return Engine::detail::Unbox<T>(_result);
    }

    void HandleBackButtonPressEvent();

protected:
    virtual void OnCreateScene() = 0;
    virtual void OnDestroyScene() = 0;
    virtual void OnStartScene() {}
    virtual void OnEnableSecene() {}
    virtual void OnDisableScene() {}
    virtual void OnResumeScene() {}
    // A child dialog has closed; `dialog` is its controller (its result stays readable). It is
    // none when the dialog failed to open before it had a controller: there is no result.
    virtual void OnDialogResult(const std::shared_ptr<SceneController>& /*dialog*/) {}
    virtual void OnSceneFocus(bool /*focus*/) {}
    virtual void OnEnteredScene() {}
    virtual void OnExitScene() {}
    virtual void OnBackButtonPressed() {}
    virtual void OnReceiveSceneArgs() {}
    // This scene's child scenes that are not leaving.
    virtual void OnChildHierarchyChanged(const std::vector<std::shared_ptr<SceneNode>>& /*children*/) {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

private:
    friend class SceneManager;

    Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine routine);
    void Notify(SceneState state);

    Platform::ObjectRef<Platform::UI::Canvas> _sceneRenderer;
    std::string _sceneName;
    bool _hasSceneName = false;
    SceneManager* _sceneManager = nullptr;
    std::any _result;
    bool _hasResult = false;
    bool _onExitSceneCalled = false;
    std::unique_ptr<Platform::Routines::RoutineRunner> _routines;
};

}  // namespace Korvashane::Engine::Scenes
