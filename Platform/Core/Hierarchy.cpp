#include "Platform/Core/Hierarchy.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"

namespace Platform::detail {
namespace {

struct State {
    bool attached = false;
    std::vector<std::shared_ptr<SceneData>> loaded;
    std::shared_ptr<SceneData> persistent;
    std::weak_ptr<SceneData> active;
    SceneData* building = nullptr;
    std::vector<std::weak_ptr<GameObject>> destroyQueue;
    std::vector<std::weak_ptr<Component>> removeQueue;
    int nextHandle = 1;
    std::vector<Connection> connections;
};

State& S() {
    static State state;
    return state;
}

void Collect(const GameObject& object, std::vector<std::shared_ptr<Component>>& out) {
    if (!object.ActiveSelf() || !object.IsAlive()) return;
    for (auto& c : object.Components())
        if (c->Enabled() && c->IsAlive()) out.push_back(c);
    for (auto& child : object.Children()) Collect(*child, out);
}

std::vector<std::shared_ptr<Component>> Snapshot() {
    std::vector<std::shared_ptr<Component>> out;
    out.reserve(256);
    for (auto& scene : Hierarchy::AllScenes()) {
        auto roots = scene->roots;
        for (auto& root : roots) Collect(*root, out);
    }
    return out;
}

}  // namespace

void Hierarchy::Invoke(Component& component, const char* hookName, const std::function<void()>& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(std::string(hookName) + " of " + component.GetGameObject().Path() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hookName) + " of " + component.GetGameObject().Path() + " failed: unknown error");
    }
}

void Hierarchy::EnsureAttached() {
    auto& s = S();
    if (s.attached) return;
    s.attached = true;
    s.connections.push_back(Loop::On(FramePhase::Update, [] {
        auto components = Snapshot();
        for (auto& c : components) {
            if (c->_started || !c->IsActiveAndEnabled()) continue;
            c->_started = true;
            Invoke(*c, "Start", [&] { c->Start(); });
        }
        for (auto& c : components) {
            if (!c->_started || !c->IsActiveAndEnabled()) continue;
            Invoke(*c, "Update", [&] { c->Update(); });
        }
    }));
    s.connections.push_back(Loop::On(FramePhase::LateUpdate, [] {
        for (auto& c : Snapshot()) {
            if (!c->_started || !c->IsActiveAndEnabled()) continue;
            Invoke(*c, "LateUpdate", [&] { c->LateUpdate(); });
        }
    }));
    s.connections.push_back(Loop::On(FramePhase::EndOfFrame, [] {
        auto& st = S();
        // Destruction may queue more (an OnDestroy that destroys something else).
        for (int round = 0; round < 16 && (!st.destroyQueue.empty() || !st.removeQueue.empty()); ++round) {
            auto removals = std::move(st.removeQueue);
            st.removeQueue.clear();
            for (auto& weak : removals) {
                auto c = weak.lock();
                if (!c || c->_destroyed) continue;
                auto& owner = c->GetGameObject();
                if (c->_enabledCalled) {
                    c->_enabledCalled = false;
                    Invoke(*c, "OnDisable", [&] { c->OnDisable(); });
                }
                c->_destroyed = true;
                if (c->_awoken) Invoke(*c, "OnDestroy", [&] { c->OnDestroy(); });
                auto& list = owner._components;
                list.erase(std::remove(list.begin(), list.end(), c), list.end());
                c->_ownerKeep = owner.shared_from_this();
            }
            auto queue = std::move(st.destroyQueue);
            st.destroyQueue.clear();
            for (auto& weak : queue)
                if (auto o = weak.lock()) DestroyNow(*o);
        }
        ProcessSceneOperations();
    }));
    s.connections.push_back(Loop::OnReset().Connect([] { Clear(); }));
}

SceneData& Hierarchy::PersistentScene() {
    auto& s = S();
    if (!s.persistent) {
        s.persistent = std::make_shared<SceneData>();
        s.persistent->handle = s.nextHandle++;
        s.persistent->name = "DontDestroyOnLoad";
        s.persistent->loaded = true;
        s.persistent->persistent = true;
    }
    return *s.persistent;
}

std::vector<std::shared_ptr<SceneData>>& Hierarchy::LoadedScenes() { return S().loaded; }

std::vector<std::shared_ptr<SceneData>> Hierarchy::AllScenes() {
    auto& s = S();
    auto all = s.loaded;
    if (s.persistent) all.push_back(s.persistent);
    return all;
}

std::shared_ptr<SceneData> Hierarchy::ActiveScene() {
    auto& s = S();
    if (auto a = s.active.lock(); a && a->loaded) return a;
    for (auto& scene : s.loaded)
        if (scene->loaded) {
            s.active = scene;
            return scene;
        }
    return nullptr;
}

void Hierarchy::SetActiveScene(const std::shared_ptr<SceneData>& scene) { S().active = scene; }

std::shared_ptr<SceneData> Hierarchy::NewScene(std::string name, int buildIndex) {
    auto scene = std::make_shared<SceneData>();
    scene->handle = S().nextHandle++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    return scene;
}

void Hierarchy::SetBuildingScene(SceneData* scene) { S().building = scene; }

SceneData& Hierarchy::SceneForNewRoot() {
    EnsureAttached();
    auto& s = S();
    if (s.building) return *s.building;
    if (auto active = ActiveScene()) return *active;
    // Objects made before any scene was loaded live in an untitled scene, as in an empty project.
    auto scene = NewScene("Untitled", -1);
    scene->loaded = true;
    s.loaded.push_back(scene);
    s.active = scene;
    return *scene;
}

void Hierarchy::AddRoot(SceneData& scene, std::shared_ptr<GameObject> root) {
    root->_scene = &scene;
    root->_parent = nullptr;
    scene.roots.push_back(std::move(root));
}

std::shared_ptr<GameObject> Hierarchy::RemoveRoot(GameObject& root) {
    auto* scene = root._scene;
    root._scene = nullptr;
    if (!scene) return nullptr;
    auto& roots = scene->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &root; });
    if (it == roots.end()) return nullptr;
    auto keep = *it;
    roots.erase(it);
    return keep;
}

void Hierarchy::AwakeAndEnable(Component& c) {
    if (c._destroyed) return;
    if (!c._awoken) {
        c._awoken = true;
        Invoke(c, "Awake", [&] { c.Awake(); });
    }
    if (c._enabled && !c._enabledCalled && !c._destroyed && c.GetGameObject().ActiveInHierarchy()) {
        c._enabledCalled = true;
        Invoke(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Hierarchy::ActivateTree(GameObject& object) {
    if (!object.ActiveSelf() || object._destroyed) return;
    auto keep = object.shared_from_this();
    auto components = object._components;
    for (auto& c : components) {
        if (!object.ActiveInHierarchy()) return;  // a hook turned it off again
        AwakeAndEnable(*c);
    }
    auto children = object._children;
    for (auto& child : children)
        if (child->_parent == &object) ActivateTree(*child);
}

void Hierarchy::DeactivateTree(GameObject& object) {
    if (!object.ActiveSelf()) return;
    auto keep = object.shared_from_this();
    auto components = object._components;
    for (auto& c : components) {
        if (!c->_enabledCalled) continue;
        c->_enabledCalled = false;
        Invoke(*c, "OnDisable", [&] { c->OnDisable(); });
    }
    auto children = object._children;
    for (auto& child : children)
        if (child->_parent == &object) DeactivateTree(*child);
}

void Hierarchy::SetComponentEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    c._enabled = enabled;
    if (!c._gameObject || c._destroyed || !c._gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        AwakeAndEnable(c);
    } else if (c._enabledCalled) {
        c._enabledCalled = false;
        Invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Hierarchy::QueueDestroy(GameObject& object) {
    EnsureAttached();
    if (object._destroyed || object._destroyPending) return;
    object._destroyPending = true;
    S().destroyQueue.push_back(object.weak_from_this());
}

void Hierarchy::QueueRemove(Component& component) {
    EnsureAttached();
    if (component._destroyed || component._destroyPending) return;
    component._destroyPending = true;
    S().removeQueue.push_back(component.weak_from_this());
}

void Hierarchy::DestroyNow(GameObject& object) {
    if (object._destroyed) return;
    auto keep = object.shared_from_this();
    if (object.ActiveInHierarchy()) DeactivateTree(object);
    std::function<void(GameObject&)> markDestroyed = [&](GameObject& o) {
        o._destroyed = true;
        for (auto& c : std::vector(o._components)) {
            if (c->_destroyed) continue;
            c->_destroyed = true;
            if (c->_awoken) Invoke(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        for (auto& child : std::vector(o._children)) markDestroyed(*child);
        // The object lets go of its components (all but its transform, which it points to):
        // those still held elsewhere hold the object instead, so no cycle keeps either alive.
        auto self = o.shared_from_this();
        auto& list = o._components;
        for (auto& c : list)
            if (c.get() != o._transform) c->_ownerKeep = self;
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() != o._transform; }),
                   list.end());
    };
    markDestroyed(object);
    if (auto* parent = object._parent) {
        auto& siblings = parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
        object._parent = nullptr;
        if (!parent->_destroyed) NotifyChildrenChanged(*parent);
    } else {
        RemoveRoot(object);
    }
}

void Hierarchy::NotifyDimensionsChanged(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (auto& c : std::vector(object._components)) {
        if (!c->_awoken || c->_destroyed) continue;
        Invoke(*c, "OnRectTransformDimensionsChange", [&] { c->OnRectTransformDimensionsChange(); });
    }
}

void Hierarchy::NotifyChildrenChanged(GameObject& object) {
    for (auto& c : std::vector(object._components)) {
        if (!c->_awoken || c->_destroyed) continue;
        Invoke(*c, "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
    }
}

void Hierarchy::Broadcast(const char* hookName, const std::function<void(Component&)>& hook) {
    for (auto& c : Snapshot()) {
        if (!c->_awoken || !c->IsActiveAndEnabled()) continue;
        Invoke(*c, hookName, [&] { hook(*c); });
    }
}

void Hierarchy::DestroySceneObjects(SceneData& scene) {
    auto roots = scene.roots;
    for (auto& root : roots) DestroyNow(*root);
}

void Hierarchy::Clear() {
    auto& s = S();
    ClearSceneOperations();
    for (auto& scene : AllScenes()) DestroySceneObjects(*scene);
    s.loaded.clear();
    s.persistent.reset();
    s.active.reset();
    s.building = nullptr;
    s.destroyQueue.clear();
    s.removeQueue.clear();
}

}  // namespace Platform::detail
