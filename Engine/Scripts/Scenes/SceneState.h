#pragma once

namespace Korvashane::Engine::Scenes {

// A node is settled while Awake or Started.
enum class SceneState { Loading = 0, Awake = 1, Started = 2, Unloading = 3, Disabled = 4, Destroyed = 5 };

}  // namespace Korvashane::Engine::Scenes
