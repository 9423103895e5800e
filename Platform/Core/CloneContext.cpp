/*
 * Copies an object subtree in two passes: CloneTree builds the objects and components while
 * recording original-to-copy pairs, then ApplyFixups runs the callbacks registered meanwhile. The
 * active context is found through a thread-local pointer that each context saves and restores, so
 * nested contexts must be destroyed in reverse order of construction.
 */
#include "Platform/Core/CloneContext.h"

#include <typeinfo>

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

namespace Platform::detail {
namespace {
thread_local CloneContext* t_current = nullptr;

}  // namespace

CloneContext::CloneContext() : _previous(t_current) { t_current = this; }
CloneContext::~CloneContext() { t_current = _previous; }
CloneContext* CloneContext::Current() { return t_current; }

std::shared_ptr<GameObject> CloneContext::CloneTree(const GameObject& original) {
    auto copy = std::make_shared<GameObject>(GameObject::Token{}, original._name);
    copy->_activeSelf = original._activeSelf;
    _objects[&original] = copy;
    for (auto& component : original._components) {
        if (component->_destroyed) continue;
        if (!component->_cloner) {
            // typeid on a reference to a polymorphic object yields its dynamic type, so the log
            // names the concrete component.
            const Component& uncopied = *component;
            Log::Error(std::string("a component of type ") + ReadableTypeName(typeid(uncopied)) + " on " + original.Path() +
                       " cannot be copied; the copy goes without it");
            continue;
        }
        auto c = component->_cloner(*component);
        _components[component.get()] = c;
        // The copy has no scene yet, so it counts as inactive and attaching runs no Awake here.
        copy->AttachComponent(c, component->_cloner);
        if (component.get() == original._transform) copy->_transform = static_cast<RectTransform*>(c.get());
    }
    for (auto& child : original._children) {
        if (child->_destroyed) continue;
        auto childCopy = CloneTree(*child);
        childCopy->_parent = copy.get();
        copy->_children.push_back(childCopy);
    }
    return copy;
}

void CloneContext::ApplyFixups() {
    // Moved out first, so a fixup that adds or removes entries does not alter the map being
    // iterated.
    auto fixups = std::move(_fixups);
    _fixups.clear();
    for (auto& [ref, fix] : fixups) fix();
}

std::shared_ptr<GameObject> CloneContext::CopyOf(const GameObject* original) const {
    auto it = _objects.find(original);
    return it == _objects.end() ? nullptr : it->second;
}

std::shared_ptr<Component> CloneContext::CopyOf(const Component* original) const {
    auto it = _components.find(original);
    return it == _components.end() ? nullptr : it->second;
}

}  // namespace Platform::detail
