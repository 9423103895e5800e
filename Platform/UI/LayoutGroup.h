#pragma once
// Places the active children of its object. The layout is redone in LateUpdate whenever it
// may have changed (children added, removed, shown, hidden or resized, or a setting changed)
// and at once by LayoutRebuilder::ForceRebuildLayoutImmediate. Children are anchored at the
// upper-left corner.
#include <cstdint>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Vector2.h"
#include "Platform/UI/Text.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding p) { _padding = p; SetDirty(); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { _childAlignment = a; SetDirty(); }

    void SetDirty() { _dirty = true; }
    // Lays the children out now.
    void Rebuild();

    // The size of a child along an axis as the layout sees it.
    static float PreferredSize(const GameObject& child, int axis);
    static float FlexibleSize(const GameObject& child, int axis);

protected:
    virtual void Arrange(const std::vector<GameObject*>& children) = 0;
    std::vector<GameObject*> LayoutChildren() const;
    // Places a child with its upper-left corner at `position` (down from the top-left of the
    // padded area) and the given size.
    void Place(GameObject& child, Vector2 position, Vector2 size, bool setWidth, bool setHeight) const;
    // Offset along an axis for content of `used` size in `available` by the alignment.
    float AlignOffset(int axis, float available, float used) const;

    void OnEnable() override { SetDirty(); }
    void LateUpdate() override;
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;

private:
    std::uint64_t ChildrenSignature() const;

    bool _dirty = true;
    std::uint64_t _signature = 0;
};

}  // namespace Platform::UI
