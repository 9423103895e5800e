/*
 * Carries the settings for opening a scene from two chained builders into one parameter object.
 * The builders differ in the dialog flags they pass on. The parent is held weakly from SetParent
 * onwards, so pending parameters do not keep a scene controller alive.
 */
#include "Engine/Scripts/Scenes/OpenSceneParams.h"

#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/ExceptionText.h"

namespace Korvashane::Engine::Scenes {

namespace detail {

void ThrowNoSceneAttributes(const std::type_info& type) {
    throw Platform::InvalidOperationException("Type [" + Platform::ReadableTypeName(type) + "] has no SceneAttributes");
}

// A null controller gives an empty pointer, meaning no parent. Otherwise the controller must
// already be owned by a shared pointer, as shared_from_this requires; the cast brings the result
// back to the controller type.
std::weak_ptr<SceneController> WeakOf(SceneController* controller) {
    if (!controller)
        return {};
    return std::dynamic_pointer_cast<SceneController>(controller->shared_from_this());
}

}  // namespace detail

OpenSceneParams::OpenSceneParams(std::string endpoint, std::weak_ptr<SceneController> parent, bool isDialog,
                                 bool isFullscreenDialog, std::shared_ptr<ArgsBundle> sceneArgs)
    : _endpoint(std::move(endpoint)),
      _parent(std::move(parent)),
      _isDialog(isDialog),
      _isFullscreenDialog(isFullscreenDialog),
      _sceneArgs(std::move(sceneArgs)) {}

// Locking alone is not enough: a destroyed controller may still be held by someone, so IsAlive is
// checked too, and callers see null in both cases.
std::shared_ptr<SceneController> OpenSceneParams::Parent() const {
    auto parent = _parent.lock();
    return parent && parent->IsAlive() ? parent : nullptr;
}

OpenSceneParams::DialogParamsBuilder& OpenSceneParams::DialogParamsBuilder::SetEndpoint(
    std::string endpoint) {
    _endpoint = std::move(endpoint);
    return *this;
}

OpenSceneParams::DialogParamsBuilder& OpenSceneParams::DialogParamsBuilder::SetSceneArgs(
    std::shared_ptr<ArgsBundle> args) {
    _sceneArgs = std::move(args);
    return *this;
}

OpenSceneParams::DialogParamsBuilder& OpenSceneParams::DialogParamsBuilder::SetParent(
    SceneController* parent) {
    _parent = detail::WeakOf(parent);
    return *this;
}

OpenSceneParams::DialogParamsBuilder& OpenSceneParams::DialogParamsBuilder::SetFullscreenDialog(
    bool fullscreen) {
    _fullscreenDialog = fullscreen;
    return *this;
}

// Copies the fields and leaves the builder unchanged, so it can create again; the results then
// share one argument bundle.
OpenSceneParams OpenSceneParams::DialogParamsBuilder::Create() const {
    return OpenSceneParams(_endpoint, _parent, true, _fullscreenDialog, _sceneArgs);
}

OpenSceneParams::GeneralParamsBuilder& OpenSceneParams::GeneralParamsBuilder::SetEndpoint(
    std::string endpoint) {
    _endpoint = std::move(endpoint);
    return *this;
}

OpenSceneParams::GeneralParamsBuilder& OpenSceneParams::GeneralParamsBuilder::SetSceneArgs(
    std::shared_ptr<ArgsBundle> args) {
    _sceneArgs = std::move(args);
    return *this;
}

OpenSceneParams::GeneralParamsBuilder& OpenSceneParams::GeneralParamsBuilder::SetParent(
    SceneController* parent) {
    _parent = detail::WeakOf(parent);
    return *this;
}

// Both dialog flags are fixed to false, since this builder has no setter for them.
OpenSceneParams OpenSceneParams::GeneralParamsBuilder::Create() const {
    return OpenSceneParams(_endpoint, _parent, false, false, _sceneArgs);
}

}  // namespace Korvashane::Engine::Scenes
