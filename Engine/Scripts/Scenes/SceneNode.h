#pragma once
// One scene in the scene manager's hierarchy: its parent, its sorting level (the canvas's
// sorting order: higher draws above), its life-cycle state and the transition it is in.
// Main thread only; the manager guards the list that holds the nodes, not the nodes.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/Scenes/SceneState.h"
#include "Engine/Scripts/Scenes/TransactionVariant.h"
#include "Platform/Core/Scene.h"

namespace Korvashane::Engine::Scenes {

class SceneController;

class SceneNode {
public:
    // endpoint: the scene's name; a node made for a scene still loading knows only that.
    explicit SceneNode(std::string endpoint);

    TransactionVariant ActiveTransaction() const { return _activeTransaction; }
    void SetActiveTransaction(TransactionVariant value) { _activeTransaction = value; }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    bool IsDialog() const { return _isDialog; }
    void SetIsDialog(bool value) { _isDialog = value; }
    bool IsFullscreenDialog() const { return _isFullscreenDialog; }
    void SetIsFullscreenDialog(bool value) { _isFullscreenDialog = value; }
    const std::shared_ptr<SceneNode>& ParentNode() const { return _parentNode; }
    void SetParentNode(std::shared_ptr<SceneNode> parent) { _parentNode = std::move(parent); }

    // The loaded scene; invalid until the scene has been built.
    const Platform::Scene& Id() const { return _id; }
    void SetId(Platform::Scene id);
    bool HasId() const { return _hasId; }
    // The scene was built and is gone again.
    bool IsSceneGone() const;

    SceneState State() const { return _state; }
    void SetState(SceneState state) { _state = state; }
    // Kept after the scene is gone: a closed dialog's parent still reads its result.
    const std::shared_ptr<SceneController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<SceneController> controller) { _controller = std::move(controller); }
    // Never absent.
    const std::shared_ptr<ArgsBundle>& Args() const { return _args; }
    void SetArgs(std::shared_ptr<ArgsBundle> args);

    // The scene's name.
    const std::string& Endpoint() const { return _endpoint; }
    // No controller, or its object is gone.
    bool IsEmpty() const;
    // Loading, Awake or Started, and not below `state`.
    bool StateAtLeaset(SceneState state) const;
    // Awake or Started.
    bool IsSettled() const { return _state == SceneState::Awake || _state == SceneState::Started; }
    bool IsLeaving() const { return _activeTransaction == TransactionVariant::Out; }

private:
    TransactionVariant _activeTransaction = TransactionVariant::None;
    int _level = 0;
    bool _isDialog = false;
    bool _isFullscreenDialog = false;
    std::shared_ptr<SceneNode> _parentNode;
    Platform::Scene _id;
    bool _hasId = false;
    SceneState _state = SceneState::Loading;
    std::shared_ptr<SceneController> _controller;
    std::shared_ptr<ArgsBundle> _args;
    std::string _endpoint;
};

using MatchCondition = std::function<bool(const SceneNode&)>;

}  // namespace Korvashane::Engine::Scenes
