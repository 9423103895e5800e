#pragma once
// A behaviour attached to a GameObject. The engine calls its hooks in this order:
//
//   Awake            once, when the component first sits on an object active in the hierarchy
//                    (at AddComponent, or when its object is activated later), enabled or not.
//   OnEnable         after Awake, and each time it becomes enabled on an active object.
//   Start            once, in the Update phase of the first frame in which it is enabled on an
//                    active object, before its first Update. A component added during a frame
//                    starts in the next frame.
//   Update           every frame while enabled on an active object (Update phase).
//   LateUpdate       every frame after routines and async continuations (LateUpdate phase),
//                    once the component has started.
//   OnDisable        when it is disabled, its object is deactivated, or before OnDestroy.
//   OnDestroy        once, at the end of the frame in which it or its object was destroyed
//                    (only when Awake ran).
//   OnApplicationFocus / OnApplicationPause   when the application's focus or pause changes,
//                    for components enabled on active objects.
//   OnRectTransformDimensionsChange           when its object's rectangle changes size.
//
// Within a frame, Start and Update walk the tree as it stood when the phase began: objects
// created during the walk join in the next frame, objects destroyed during it stay until the
// end of the frame. A hook that throws is logged with the object's path; the frame goes on.
//
// Copying: AddComponent<T> remembers how to copy T (its copy constructor), which is what
// GameObject::Instantiate uses. ObjectRef members that point into the copied subtree are
// repointed to the copies.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
class Transform;
class RectTransform;
class ApplicationHooks;

namespace detail {
class Hierarchy;
class CloneContext;
}

class Component : public std::enable_shared_from_this<Component> {
public:
    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    RectTransform& GetRectTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // False once destroyed (itself or its object).
    bool IsAlive() const;

    template <typename T>
    std::shared_ptr<T> GetComponent() const;

protected:
    Component() = default;
    // A copy starts detached and with no hooks run; only the enabled flag is carried over.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), _enabled(other._enabled) {}

    bool IsAttached() const { return _gameObject != nullptr; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnRectTransformDimensionsChange() {}
    // A child was added, removed or reordered under this component's object.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class detail::Hierarchy;
    friend class detail::CloneContext;
    friend class ApplicationHooks;

    GameObject* _gameObject = nullptr;
    // Set once the object is destroyed: a component still held elsewhere keeps its object's
    // memory, so GetGameObject() stays valid (and answers a destroyed object) instead of dangling.
    std::shared_ptr<GameObject> _ownerKeep;
    Cloner _cloner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // between OnEnable and OnDisable
    bool _destroyed = false;
    bool _destroyPending = false;
};

}  // namespace Platform
