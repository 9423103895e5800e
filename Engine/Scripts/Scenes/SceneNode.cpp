#include "Engine/Scripts/Scenes/SceneNode.h"

#include "Engine/Scripts/Scenes/SceneController.h"

namespace Korvashane::Engine::Scenes {

SceneNode::SceneNode(std::string endpoint)
    : _args(std::make_shared<ArgsBundle>()), _endpoint(std::move(endpoint)) {}

void SceneNode::SetId(Platform::Scene id) {
    _id = std::move(id);
    _hasId = _id.IsValid();
}

bool SceneNode::IsSceneGone() const {
    return _hasId && !(_id.IsValid() && _id.IsLoaded());
}

void SceneNode::SetArgs(std::shared_ptr<ArgsBundle> args) {
    _args = args ? std::move(args) : std::make_shared<ArgsBundle>();
}

bool SceneNode::IsEmpty() const {
    return !_controller || !_controller->IsAlive();
}

bool SceneNode::StateAtLeaset(SceneState state) const {
    const bool live =
        _state == SceneState::Loading || _state == SceneState::Awake || _state == SceneState::Started;
    return live && static_cast<int>(_state) >= static_cast<int>(state);
}

}  // namespace Korvashane::Engine::Scenes
