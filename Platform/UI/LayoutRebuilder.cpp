/*
 * Rebuilds layout groups from the root object down, parents first, so inner groups work with the
 * sizes the outer ones have just set.
 */
#include "Platform/UI/LayoutRebuilder.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/LayoutGroup.h"

namespace Platform::UI {

namespace {
void RebuildTree(GameObject& object) {
    for (auto& group : object.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->Rebuild();
    // Walks a copy, so a change to the child list meanwhile doesn't disturb the loop.
    for (auto& child : std::vector(object.Children()))
        if (child->ActiveSelf()) RebuildTree(*child);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { RebuildTree(root.GetGameObject()); }

}  // namespace Platform::UI
