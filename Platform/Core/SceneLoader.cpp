/*
 * Runs scene loads and unloads, either at once or from a queue that ProcessSceneOperations works
 * through. Both kinds of load end in BuildNow, which runs the registered builder and puts the
 * scene in Hierarchy's list of loaded scenes; unloads end in UnloadNow. The queue and the two
 * signals live in one shared state, while the list and the active scene belong to Hierarchy. An
 * asynchronous request reports its outcome through its SceneOperation, a synchronous load through
 * its return value or an exception.
 */
#include "Platform/Core/SceneLoader.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Hierarchy.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/SceneRegistry.h"

namespace Platform {

using detail::Hierarchy;
using detail::SceneData;

namespace {

struct Pending {
    enum class Kind { Load, Unload } kind;
    std::shared_ptr<SceneOperation> operation;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Additive;
    // Weak, so a queued unload does not keep its scene alive; it is locked again when its turn
    // comes.
    std::weak_ptr<SceneData> target;
    bool prepared = false;
};

struct LoaderState {
    std::deque<Pending> pending;
    Signal<Scene, LoadSceneMode> loaded;
    Signal<Scene> unloaded;
};

LoaderState& L() {
    static LoaderState state;
    return state;
}

// The signal goes out last, so receivers find the scene off the list and IsLoaded() false, while
// the handle they get is still valid because the caller holds the data.
void UnloadNow(const std::shared_ptr<SceneData>& scene) {
    Hierarchy::DestroySceneObjects(*scene);
    scene->loaded = false;
    auto& list = Hierarchy::LoadedScenes();
    list.erase(std::remove(list.begin(), list.end(), scene), list.end());
    L().unloaded.Emit(Scene(scene));
}

// Builds the scene; a builder that fails leaves nothing of its scene behind.
std::shared_ptr<SceneData> BuildNow(const std::string& name, LoadSceneMode mode, std::string& error) {
    // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes as they
    // were.
    const auto* builder = SceneRegistry::Find(name);
    if (!builder) {
        error = "Scene '" + name + "' couldn't be loaded because it has not been registered";
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // A copy, because UnloadNow erases from the real list and would invalidate this loop's
        // iterators.
        auto loaded = Hierarchy::LoadedScenes();
        for (auto& scene : loaded) UnloadNow(scene);
    }
    auto scene = Hierarchy::NewScene(name, SceneRegistry::BuildIndexOf(name));
    // Marked loaded and listed before the builder runs, so the builder already finds its own scene
    // among the loaded ones.
    scene->loaded = true;
    Hierarchy::LoadedScenes().push_back(scene);
    // An additive load takes over as active scene only when there is none yet.
    if (mode == LoadSceneMode::Single || !Hierarchy::ActiveScene() || Hierarchy::ActiveScene() == scene)
        Hierarchy::SetActiveScene(scene);
    Hierarchy::SetBuildingScene(scene.get());
    try {
        (*builder)(Scene(scene));
    } catch (const std::exception& e) {
        error = "Scene '" + name + "' failed to build: " + e.what();
    } catch (...) {
        error = "Scene '" + name + "' failed to build";
    }
    // Reached after a failed build too, since both handlers above fall through; otherwise the
    // hierarchy would keep pointing at a scene that is being removed.
    Hierarchy::SetBuildingScene(nullptr);
    // An empty error string means success here, so callers must pass one in empty.
    if (!error.empty()) {
        Hierarchy::DestroySceneObjects(*scene);
        scene->loaded = false;
        auto& list = Hierarchy::LoadedScenes();
        list.erase(std::remove(list.begin(), list.end(), scene), list.end());
        return nullptr;
    }
    L().loaded.Emit(Scene(scene), mode);
    return scene;
}

}  // namespace

// The result is stored before the signal goes out, so receivers read the final state, and a Finish
// called from one of them returns at the first line. A failed operation keeps the progress it had,
// 0.9 for a load whose build failed. Dropping the receivers afterwards also releases whatever
// their handlers captured.
void SceneOperation::Finish(std::string error) {
    if (_done) return;
    _error = std::move(error);
    _done = true;
    if (_error.empty()) _progress = 1;
    _completed.Emit(*this);
    _completed.DisconnectAll();
}

namespace detail {

void ProcessSceneOperations() {
    auto& pending = L().pending;
    // A pending operation needs the next frame, whatever happens to it in this one.
    if (!pending.empty()) Loop::RequestFrame();
    // Operations requested while these run (a completion that loads the next scene) wait for
    // the next frame: a chain of requests can never keep one frame from ending.
    for (std::size_t budget = pending.size(); budget > 0 && !pending.empty(); --budget) {
        // With two operations queued, the budget is 2: if the first one's completion requests a
        // third, this pass still ends after the second. The check for an empty queue covers one
        // that is cleared by a callback meanwhile.
        auto& front = pending.front();
        if (front.kind == Pending::Kind::Load) {
            if (!front.prepared) {
                // The scene's data is ready in the frame after the request.
                front.prepared = true;
                front.operation->SetProgress(0.9f);
            }
            // Leaves the operation at the front, so later requests wait behind it and the next
            // pass tries again. With activation allowed, the build follows in the same pass as the
            // 0.9.
            if (!front.operation->AllowSceneActivation()) return;
            // Taken off the queue before the build, because builders and receivers may queue or
            // clear operations, and `front` must not be used after that.
            auto item = std::move(front);
            pending.pop_front();
            std::string error;
            auto scene = BuildNow(item.name, item.mode, error);
            if (!scene) {
                Log::Error(error);
                item.operation->Finish(error);
                continue;
            }
            // Set before Finish, so that Completed receivers can already use GetScene().
            item.operation->SetScene(Scene(scene));
            item.operation->Finish();
        } else {
            auto item = std::move(front);
            pending.pop_front();
            auto scene = item.target.lock();
            // Checked again because the scene may have gone since the request: after two unload
            // requests for one scene, the second ends here as failed.
            if (!scene || !scene->loaded) {
                item.operation->Finish("the scene is not loaded");
                continue;
            }
            UnloadNow(scene);
            item.operation->Finish();
        }
    }
}

void ClearSceneOperations() { L().pending.clear(); }

}  // namespace detail

// Bypasses the queue, so the scene is built and SceneLoaded has been raised by the time this
// returns.
Scene SceneLoader::LoadScene(std::string_view name, LoadSceneMode mode) {
    Hierarchy::EnsureAttached();
    std::string error;
    auto scene = BuildNow(std::string(name), mode, error);
    if (!scene) throw ArgumentException(error);
    return Scene(scene);
}

Scene SceneLoader::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto name = SceneRegistry::NameAtBuildIndex(buildIndex);
    if (!name) throw ArgumentOutOfRangeException("no scene at build index " + std::to_string(buildIndex));
    return LoadScene(*name, mode);
}

// An unregistered name gives an operation that is already done and failed, never null. Nobody can
// have connected to Completed by then, so callers should look at IsDone() first.
std::shared_ptr<SceneOperation> SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    Hierarchy::EnsureAttached();
    auto operation = std::make_shared<SceneOperation>();
    if (!SceneRegistry::Contains(name)) {
        std::string error = "Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered";
        Log::Error(error);
        operation->Finish(error);
        return operation;
    }
    L().pending.push_back(Pending{Pending::Kind::Load, operation, std::string(name), mode, {}, false});
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadSceneAsync(const Scene& scene) {
    Hierarchy::EnsureAttached();
    auto operation = std::make_shared<SceneOperation>();
    auto data = scene.Data();
    // Persistent scenes are refused with the same message as scenes that are not loaded.
    if (!data || !data->loaded || data->persistent) {
        operation->Finish("the scene is not loaded");
        return operation;
    }
    operation->SetScene(scene);
    L().pending.push_back(Pending{Pending::Kind::Unload, operation, data->name, LoadSceneMode::Additive, data, true});
    return operation;
}

int SceneLoader::SceneCount() { return static_cast<int>(Hierarchy::LoadedScenes().size()); }

Scene SceneLoader::GetSceneAt(int index) {
    auto& list = Hierarchy::LoadedScenes();
    if (index < 0 || index >= static_cast<int>(list.size())) return Scene();
    return Scene(list[static_cast<std::size_t>(index)]);
}

Scene SceneLoader::GetSceneByName(std::string_view name) {
    for (auto& scene : Hierarchy::LoadedScenes())
        if (scene->name == name) return Scene(scene);
    return Scene();
}

Scene SceneLoader::GetActiveScene() { return Scene(Hierarchy::ActiveScene()); }

// Answers false and changes nothing for an expired, unloaded or persistent scene.
bool SceneLoader::SetActiveScene(const Scene& scene) {
    auto data = scene.Data();
    if (!data || !data->loaded || data->persistent) return false;
    Hierarchy::SetActiveScene(data);
    return true;
}

Signal<Scene, LoadSceneMode>& SceneLoader::SceneLoaded() { return L().loaded; }
Signal<Scene>& SceneLoader::SceneUnloaded() { return L().unloaded; }

}  // namespace Platform
