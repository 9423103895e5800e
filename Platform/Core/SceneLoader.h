#pragma once
// Loads and unloads the registered scenes. Single loading replaces every loaded scene
// (objects kept across loads stay); additive loading adds one next to them.
// Asynchronous operations advance at the end of each frame, in the order requested; a load
// whose activation is held back holds the ones requested after it, as an engine does.
#include <memory>
#include <string_view>

#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneOperation.h"
#include "Platform/Core/Signal.h"

namespace Platform {

enum class LoadSceneMode { Single, Additive };

class SceneLoader {
public:
    // At once; raises ArgumentException for a name that is not registered.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(const Scene& scene);

    static int SceneCount();
    static Scene GetSceneAt(int index);
    // The first loaded scene of that name; invalid when none.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);

    static Signal<Scene, LoadSceneMode>& SceneLoaded();
    static Signal<Scene>& SceneUnloaded();
};

}  // namespace Platform
