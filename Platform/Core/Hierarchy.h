#pragma once
// The engine side of the object tree: every scene's roots, the life-cycle calls and the
// frame walk (Start and Update in the Update phase, LateUpdate in its phase, destruction
// and scene operations at the end of the frame). Internal to the platform layer.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/Scene.h"

namespace Platform {
class Component;
class GameObject;
}  // namespace Platform

namespace Platform::detail {

class Hierarchy {
public:
    static void EnsureAttached();

    // Where a new root goes: the scene being built, else the active scene (made on demand).
    static SceneData& SceneForNewRoot();
    static void AddRoot(SceneData& scene, std::shared_ptr<GameObject> root);
    static std::shared_ptr<GameObject> RemoveRoot(GameObject& root);

    static void ActivateTree(GameObject& object);
    static void DeactivateTree(GameObject& object);
    static void AwakeAndEnable(Component& component);
    static void SetComponentEnabled(Component& component, bool enabled);

    static void QueueDestroy(GameObject& object);
    static void QueueRemove(Component& component);
    static void DestroyNow(GameObject& object);

    static void NotifyDimensionsChanged(GameObject& object);
    static void NotifyChildrenChanged(GameObject& object);
    // Calls `hook` on every component enabled on an active object, each under a guard.
    static void Broadcast(const char* hookName, const std::function<void(Component&)>& hook);
    // Runs a hook, logging a failure with the object's path instead of letting it through.
    static void Invoke(Component& component, const char* hookName, const std::function<void()>& hook);

    // Loaded scenes in load order, then the scene of objects kept across loads.
    static std::vector<std::shared_ptr<SceneData>> AllScenes();
    static std::vector<std::shared_ptr<SceneData>>& LoadedScenes();
    static SceneData& PersistentScene();
    static std::shared_ptr<SceneData> ActiveScene();
    static void SetActiveScene(const std::shared_ptr<SceneData>& scene);
    static std::shared_ptr<SceneData> NewScene(std::string name, int buildIndex);
    static void SetBuildingScene(SceneData* scene);
    static void DestroySceneObjects(SceneData& scene);

    // Drops every object and scene (Loop::Reset).
    static void Clear();
};

// Defined by the scene loader; run at the end of each frame after destruction.
void ProcessSceneOperations();
void ClearSceneOperations();

}  // namespace Platform::detail
