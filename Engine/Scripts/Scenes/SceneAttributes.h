#pragma once
// The scene a controller class lives in. A controller class describes itself with a static
//   static Scenes::SceneAttributes GetSceneAttributes() { return Scenes::SceneAttributes("Shop"); }
// which the open-request builders read.
#include <concepts>
#include <string>

namespace Korvashane::Engine::Scenes {

class SceneAttributes {
public:
    explicit SceneAttributes(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    const std::string& SceneName() const { return _sceneName; }

private:
    std::string _sceneName;
};

template <typename T>
concept HasSceneAttributes = requires {
    { T::GetSceneAttributes() } -> std::convertible_to<SceneAttributes>;
};

}  // namespace Korvashane::Engine::Scenes
