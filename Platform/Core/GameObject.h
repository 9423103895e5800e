#pragma once
// An object of the scene tree: a name, an active flag, a parent, ordered children and
// components. Parents own their children and a scene owns its root objects; anything that
// refers across the tree holds an ObjectRef (a weak handle) instead.
//
// Destroy() takes effect at the end of the frame (OnDisable, then OnDestroy on the subtree,
// then the objects are released); until then the object is alive and keeps running.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"

namespace Platform {

class Scene;
namespace detail {
struct SceneData;
class CloneContext;
}

// Whether SetParent keeps the world position (the engine's default) or the local layout.
enum class KeepWorld { Yes, No };

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // A new active object under `parent`, or a root of the scene being built / the active scene.
    static std::shared_ptr<GameObject> Create(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` (objects, components, active flags, local layout) placed under
    // `parent` keeping its local layout; the copy's Awake and OnEnable run when it is active.
    static std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // The object at a name path "Root/Child/Grandchild" in the loaded scenes, else null.
    static std::shared_ptr<GameObject> Find(std::string_view path);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Root/Child/This".
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    void SetParent(GameObject* parent, KeepWorld keep = KeepWorld::Yes);
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* Child(std::size_t index) const;
    // A descendant by a relative name path ("Content/Item"), else null.
    GameObject* FindChild(std::string_view relativePath) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    Transform& GetTransform() const { return *_transform; }
    RectTransform& GetRectTransform() const { return *_transform; }

    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    template <typename T>
    std::shared_ptr<T> GetComponent() const;
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    // This object first, then its descendants depth-first.
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then up the parents.
    template <typename T>
    std::shared_ptr<T> GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    // Removes the component at the end of the frame (the transform cannot be removed).
    void RemoveComponent(Component& component);

    void Destroy();
    // Destroys at once: for tear-down outside a frame's walk.
    void DestroyImmediate();
    bool IsAlive() const { return !_destroyed; }
    bool IsDestroyPending() const { return _destroyPending; }

    // Moves this root (or the root above it) out of its scene so it survives scene loads.
    void KeepAcrossLoads();
    Scene GetScene() const;

private:
    friend class detail::Hierarchy;
    friend class detail::CloneContext;
    struct Token {};

public:
    GameObject(Token, std::string name);

private:
    void AttachComponent(std::shared_ptr<Component> component, Component::Cloner cloner);
    void CollectActive(std::vector<Component*>& out) const;
    GameObject* Root();

    std::string _name;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _destroyPending = false;
    GameObject* _parent = nullptr;
    detail::SceneData* _scene = nullptr;  // set on roots only
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    RectTransform* _transform = nullptr;
};

template <typename T>
std::shared_ptr<T> Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <typename T, typename... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(c));
        };
    }
    AttachComponent(component, cloner);
    return component;
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponent() const {
    for (auto& c : _components)
        if (!c->_destroyed)
            if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> GameObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> out;
    for (auto& c : _components)
        if (!c->_destroyed)
            if (auto t = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(t));
    return out;
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto c = GetComponent<T>()) return c;
    for (auto& child : _children)
        if (auto c = child->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (auto& c : GetComponents<T>()) out.push_back(c);
    for (auto& child : _children)
        for (auto& c : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponentInParent() const {
    for (auto* o = this; o; o = o->_parent)
        if (auto c = o->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace Platform
