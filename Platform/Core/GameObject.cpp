/*
 * Maintains the object tree: creating, copying, finding, moving and reordering objects and
 * attaching components. Parents own children through shared pointers while the links back are raw,
 * so a move has to update both sides. An object is active only when it and its ancestors are
 * flagged active and its root belongs to a scene, so operations that change this finish by having
 * Hierarchy activate or deactivate the subtree. Destruction and component removal are handed to
 * Hierarchy as well.
 */
#include "Platform/Core/GameObject.h"

#include <algorithm>

#include "Platform/Core/CloneContext.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Hierarchy.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Scene.h"

namespace Platform {

using detail::Hierarchy;

GameObject::GameObject(Token, std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components still held elsewhere must not point back at freed memory.
    for (auto& child : _children) child->_parent = nullptr;
    for (auto& component : _components) component->_gameObject = nullptr;
}

std::shared_ptr<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(Token{}, std::move(name));
    // Attached before the object has a parent or scene, so no hooks run yet, and it is the sole
    // component when front() is read below.
    object->AttachComponent(std::make_shared<RectTransform>(), [](const Component& c) -> std::shared_ptr<Component> {
        return std::make_shared<RectTransform>(static_cast<const RectTransform&>(c));
    });
    object->_transform = static_cast<RectTransform*>(object->_components.front().get());
    if (parent) {
        // Checked before any link is made, so a throw leaves the tree unchanged.
        if (!parent->IsAlive()) throw InvalidOperationException("cannot create \"" + object->_name + "\" under a destroyed object");
        parent->_children.push_back(object);
        object->_parent = parent;
        Hierarchy::NotifyChildrenChanged(*parent);
    } else {
        Hierarchy::AddRoot(Hierarchy::SceneForNewRoot(), object);
    }
    // Comes last, so the object already has its place in the tree when it is activated.
    if (object->ActiveInHierarchy()) Hierarchy::ActivateTree(*object);
    return object;
}

std::shared_ptr<GameObject> GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    std::shared_ptr<GameObject> copy;
    {
        // The scope ends the context before the copy is placed and activated, so ObjectRefs copied
        // by hooks later do not register with it.
        detail::CloneContext context;
        copy = context.CloneTree(original);
        context.ApplyFixups();
    }
    if (parent) {
        parent->_children.push_back(copy);
        copy->_parent = parent;
        Hierarchy::NotifyChildrenChanged(*parent);
    } else {
        Hierarchy::AddRoot(Hierarchy::SceneForNewRoot(), copy);
    }
    copy->GetRectTransform().NotifyDimensionsIfChanged();
    if (copy->ActiveInHierarchy()) Hierarchy::ActivateTree(*copy);
    return copy;
}

std::shared_ptr<GameObject> GameObject::Find(std::string_view path) {
    auto slash = path.find('/');
    // "Root/Child" gives "Root" here; without a slash, npos as the length takes the whole path.
    auto rootName = path.substr(0, slash);
    for (auto& scene : Hierarchy::AllScenes()) {
        for (auto& root : scene->roots) {
            if (root->_name != rootName || root->_destroyed) continue;
            if (slash == std::string_view::npos) return root;
            // A failed search moves on, since a later root may have the same name.
            if (auto* found = root->FindChild(path.substr(slash + 1))) return found->shared_from_this();
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (auto* p = _parent; p; p = p->_parent) path = p->_name + "/" + path;
    return path;
}

bool GameObject::ActiveInHierarchy() const {
    const GameObject* o = this;
    for (; o->_parent; o = o->_parent)
        if (!o->_activeSelf) return false;
    // The loop stops at the root, the one object that carries _scene. A root outside any scene
    // makes its whole subtree inactive.
    return o->_activeSelf && o->_scene != nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    if (active) {
        _activeSelf = true;
        if (ActiveInHierarchy()) Hierarchy::ActivateTree(*this);
    } else {
        // Deactivation runs while the flag is still set, so the object still counts as active
        // during it; activation above sets the flag first for the same reason.
        bool was = ActiveInHierarchy();
        if (was) Hierarchy::DeactivateTree(*this);
        _activeSelf = false;
    }
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

void GameObject::SetParent(GameObject* parent, KeepWorld keep) {
    // An object with neither parent nor scene goes on even when parent is null, so that it gets
    // added to a scene.
    if (parent == _parent && (parent || _scene)) return;
    // Prevents a cycle, which would make every walk up the parents endless.
    if (parent == this || (parent && parent->IsChildOf(*this)))
        throw ArgumentException("cannot parent \"" + Path() + "\" under itself or its own descendant");
    if (parent && !parent->IsAlive()) throw InvalidOperationException("cannot parent under a destroyed object");
    auto& t = GetTransform();
    // World values depend on the current parent, so they are read before the links change.
    Vector3 worldPosition = t.Position();
    Quaternion worldRotation = t.Rotation();
    Vector3 worldScale = t.LossyScale();
    bool wasActive = ActiveInHierarchy();
    // Leaving the old owner's list may drop the last other reference to this object.
    auto keepAlive = shared_from_this();
    // Read while the old root is still reachable, so an object moved out to the top level stays in
    // its scene.
    detail::SceneData* scene = Root()->_scene;

    GameObject* oldParent = _parent;
    if (oldParent) {
        auto& siblings = oldParent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), keepAlive), siblings.end());
        _parent = nullptr;
    } else {
        Hierarchy::RemoveRoot(*this);
    }
    if (parent) {
        parent->_children.push_back(keepAlive);
        _parent = parent;
    } else {
        Hierarchy::AddRoot(scene ? *scene : Hierarchy::SceneForNewRoot(), keepAlive);
    }
    if (keep == KeepWorld::Yes) {
        t.SetPosition(worldPosition);
        t.SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
        // Local scale is world scale divided by parent scale: 6 under a parent of 2 gives 3. A
        // zero parent scale keeps the world value instead of dividing by zero.
        auto safe = [](float a, float b) { return b == 0 ? a : a / b; };
        t.SetLocalScale({safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                         safe(worldScale.z, parentScale.z)});
    }
    GetRectTransform().NotifyDimensionsIfChanged();
    if (oldParent) Hierarchy::NotifyChildrenChanged(*oldParent);
    if (parent) Hierarchy::NotifyChildrenChanged(*parent);
    // Only a change of state triggers activation or deactivation; moving between two active
    // parents does neither.
    bool nowActive = ActiveInHierarchy();
    if (wasActive && !nowActive) {
        // Deactivation hooks run as if still under the old parent; the move already happened.
        Hierarchy::DeactivateTree(*this);
    } else if (!wasActive && nowActive) {
        Hierarchy::ActivateTree(*this);
    }
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        // "Content/Item" first matches "Content" and leaves "Item". The first live child of that
        // name is taken at each level without backtracking, and an empty path returns this object
        // itself.
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : current->_children)
            if (child->_name == name && !child->_destroyed) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

int GameObject::SiblingIndex() const {
    // A detached root has no sibling list; its own children are searched instead, do not contain
    // it, and the result is 0.
    const auto& list = _parent ? _parent->_children : (_scene ? _scene->roots : _children);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = _parent ? &_parent->_children : (_scene ? &_scene->roots : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& c) { return c.get() == this; });
    if (it == list->end()) return;
    // This copy keeps the object alive between erase and insert.
    auto self = *it;
    list->erase(it);
    // Clamped after the erase, so the size is the last valid position: among 3 siblings, index 5
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, self);
    if (_parent) Hierarchy::NotifyChildrenChanged(*_parent);
}

// Relies on SetSiblingIndex clamping the oversized index to the end.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An object counts as its own child, which SetParent's cycle check also relies on.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (auto* p = this; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::AttachComponent(std::shared_ptr<Component> component, Component::Cloner cloner) {
    if (_destroyed) throw InvalidOperationException("cannot add a component to the destroyed object \"" + _name + "\"");
    component->_gameObject = this;
    component->_cloner = cloner;
    _components.push_back(component);
    // An object already active gets the component's hooks at once; otherwise they wait for
    // activation.
    if (ActiveInHierarchy()) Hierarchy::AwakeAndEnable(*component);
}

void GameObject::RemoveComponent(Component& component) {
    if (&component == _transform) throw InvalidOperationException("the transform of \"" + _name + "\" cannot be removed");
    if (component._gameObject != this) return;
    Hierarchy::QueueRemove(component);
}

void GameObject::Destroy() { Hierarchy::QueueDestroy(*this); }
void GameObject::DestroyImmediate() { Hierarchy::DestroyNow(*this); }

void GameObject::KeepAcrossLoads() {
    GameObject* root = Root();
    auto& persistent = Hierarchy::PersistentScene();
    if (root->_scene == &persistent) return;
    bool wasActive = root->ActiveInHierarchy();
    // Holds the root while it belongs to no list; when RemoveRoot returns null, the reference is
    // taken from the object itself.
    auto keep = Hierarchy::RemoveRoot(*root);
    if (!keep) keep = root->shared_from_this();
    Hierarchy::AddRoot(persistent, keep);
    // Moving between scenes leaves an active root running without new hooks; only one that was
    // inactive for lack of a scene is activated.
    if (!wasActive && root->ActiveInHierarchy()) Hierarchy::ActivateTree(*root);
}

Scene GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->_parent) o = o->_parent;
    if (!o->_scene) return Scene();
    // _scene is a raw pointer, so the matching shared pointer is looked up to build the handle; no
    // match gives a default Scene.
    for (auto& scene : Hierarchy::AllScenes())
        if (scene.get() == o->_scene) return Scene(scene);
    return Scene();
}

}  // namespace Platform
