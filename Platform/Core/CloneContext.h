#pragma once
// The copy in progress during GameObject::Instantiate. ObjectRefs copied while it is active
// register themselves, and once every object and component of the copy exists, those that
// point into the original subtree are repointed to the matching copies.
#include <functional>
#include <memory>
#include <unordered_map>

namespace Platform {
class Component;
class GameObject;
}  // namespace Platform

namespace Platform::detail {

class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();

    std::shared_ptr<GameObject> CloneTree(const GameObject& original);
    void ApplyFixups();

    std::shared_ptr<GameObject> CopyOf(const GameObject* original) const;
    std::shared_ptr<Component> CopyOf(const Component* original) const;

    void AddFixup(const void* ref, std::function<void()> fixup) { _fixups[ref] = std::move(fixup); }
    void RemoveFixup(const void* ref) { _fixups.erase(ref); }

private:
    CloneContext* _previous;
    std::unordered_map<const GameObject*, std::shared_ptr<GameObject>> _objects;
    std::unordered_map<const Component*, std::shared_ptr<Component>> _components;
    std::unordered_map<const void*, std::function<void()>> _fixups;
};

}  // namespace Platform::detail
