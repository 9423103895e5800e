/*
 * Turns component callbacks into scene hooks, reporting Awake, Started, Disabled and Destroyed to
 * the manager before the matching hook runs. That order matters: the report ties the controller to
 * its node, from which Args and SceneName read. Delayed actions are wrapped in small coroutines,
 * driven by one runner that is created on first use and dropped at destruction. The manager
 * pointer is cached on waking; calls before that go to SceneManager::Instance.
 */
#include "Engine/Scripts/Scenes/SceneController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/KeyCode.h"
#include "Platform/UI/ComponentRoutines.h"

namespace Korvashane::Engine::Scenes {

namespace Routines = Platform::Routines;

namespace {

// Equal to 0 within the engine's float tolerance.
bool IsApproximatelyZero(float value) {
    // The relative part never reaches the value itself, so the tiny absolute part decides: 0
    // passes, while 0.001 gives a tolerance of about 1e-9 and does not.
    const float tolerance = std::max(1e-6f * std::fabs(value), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(value) < tolerance;
}

// The action is taken by value because the coroutine frame must own it across the wait.
Routines::Routine RunAfterFrame(std::function<void()> action) {
    co_yield Routines::WaitForNextFrame{};
    if (action)
        action();
}

Routines::Routine RunAfterRealtime(std::function<void()> action, float delay) {
    co_yield Routines::WaitForSecondsRealtime{delay};
    if (action)
        action();
}

Routines::Routine RunAfterInstruction(std::function<void()> action,
                                      std::shared_ptr<Routines::IWaitInstruction> instruction) {
    // Without an instruction there is no wait, and the action runs as soon as the routine does.
    if (instruction)
        co_yield instruction;
    if (action)
        action();
}

Routines::Routine RunAfterRoutine(std::function<void()> action, Routines::Routine routine) {
    if (routine.IsValid())
        co_yield std::move(routine);
    if (action)
        action();
}

}  // namespace

Platform::Scene SceneController::SceneId() const {
    if (!IsAttached() || !IsAlive())
        return {};
    return GetGameObject().GetScene();
}

bool SceneController::IsValid() const {
    if (!IsAlive())
        return false;
    auto scene = SceneId();
    return scene.IsValid() && scene.IsLoaded();
}

std::shared_ptr<SceneNode> SceneController::Node() {
    auto* manager = _sceneManager ? _sceneManager : &SceneManager::Instance();
    return manager->GetSceneNode(*this);
}

std::shared_ptr<ArgsBundle> SceneController::Args() {
    return Node()->Args();
}

const std::string& SceneController::SceneName() {
    // A separate flag marks the name as read, so an empty name is cached too.
    if (!_hasSceneName) {
        _sceneName = Node()->Endpoint();
        _hasSceneName = true;
    }
    return _sceneName;
}

void SceneController::CloseScene() {
    if (!IsAlive())
        return;
    auto* manager = _sceneManager ? _sceneManager : &SceneManager::Instance();
    manager->CloseScene(*this);
}

void SceneController::ExitScene() {
    // Set before the hook, so that OnDestroy does not run the exit again even when the hook
    // throws.
    _onExitSceneCalled = true;
    OnExitScene();
}

Routines::RoutineHandle SceneController::StartRoutine(Routines::Routine routine) {
    if (!IsAlive())
        return {};
    if (!_routines) {
        _routines = std::make_unique<Routines::RoutineRunner>(Platform::UI::OwnerOf(*this));
    }
    return _routines->Start(std::move(routine));
}

Routines::RoutineHandle SceneController::Post(std::function<void()> action) {
    return StartRoutine(RunAfterFrame(std::move(action)));
}

Routines::RoutineHandle SceneController::PostDelay(std::function<void()> action, float delay) {
    if (IsApproximatelyZero(delay))
        return StartRoutine(RunAfterFrame(std::move(action)));
    return StartRoutine(RunAfterRealtime(std::move(action), delay));
}

Routines::RoutineHandle SceneController::PostDelay(std::function<void()> action,
                                                   std::shared_ptr<Routines::IWaitInstruction> instruction) {
    return StartRoutine(RunAfterInstruction(std::move(action), std::move(instruction)));
}

Routines::RoutineHandle SceneController::PostDelay(std::function<void()> action, Routines::Routine routine) {
    return StartRoutine(RunAfterRoutine(std::move(action), std::move(routine)));
}

void SceneController::HandleBackButtonPressEvent() {
    auto* manager = _sceneManager ? _sceneManager : &SceneManager::Instance();
    auto top = manager->GetTopNode();
    // Each controller sees the key in its own Update, so this test keeps all but the top scene
    // from reacting.
    if (!top || top == manager->GetSceneNode(*this))
        OnBackButtonPressed();
}

void SceneController::Notify(SceneState state) {
    auto* manager = _sceneManager ? _sceneManager : &SceneManager::Instance();
    manager->NotifyControllerState(*this, state);
}

void SceneController::Awake() {
    _sceneManager = &SceneManager::Instance();
    // Must come before OnCreateScene: it attaches this controller to its node and writes the
    // node's level into the canvas.
    Notify(SceneState::Awake);
    OnCreateScene();
}

void SceneController::OnEnable() {
    OnEnableSecene();
}

void SceneController::Start() {
    Notify(SceneState::Started);
    OnStartScene();
}

void SceneController::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Escape))
        HandleBackButtonPressEvent();
}

void SceneController::OnDisable() {
    Notify(SceneState::Disabled);
    OnDisableScene();
}

void SceneController::OnDestroy() {
    Notify(SceneState::Destroyed);
    // Covers a scene destroyed without the manager's exit sequence, which would have set the flag.
    if (!_onExitSceneCalled)
        ExitScene();
    OnDestroyScene();
    // Dropped last, so that a routine still pending ends with the scene.
    _routines.reset();
}

void SceneController::OnApplicationFocus(bool focus) {
    auto* manager = _sceneManager ? _sceneManager : &SceneManager::Instance();
    if (focus) {
        auto node = manager->GetSceneNode(*this);
        // A scene that is still opening or already leaving gets OnSceneFocus but no OnResumeScene.
        if (node->State() == SceneState::Started)
            OnResumeScene();
    }
    OnSceneFocus(focus);
}

}  // namespace Korvashane::Engine::Scenes
