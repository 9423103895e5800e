/*
 * Forwards a component's queries to its owning object and routes enable changes through Hierarchy.
 * The transform and name getters require an attached component, while the active and alive queries
 * answer false for a detached one.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Hierarchy.h"

namespace Platform {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
RectTransform& Component::GetRectTransform() const { return _gameObject->GetRectTransform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) { detail::Hierarchy::SetComponentEnabled(*this, enabled); }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy();
}

bool Component::IsAlive() const { return !_destroyed && _gameObject && _gameObject->IsAlive(); }

}  // namespace Platform
