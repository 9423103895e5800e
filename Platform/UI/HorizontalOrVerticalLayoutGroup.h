/*
 * One shared base holds the settings and the arranging code, and the two concrete groups differ
 * just in the axis they hand to ArrangeAlong. The setters mark the layout dirty, and the arranging
 * itself happens later, in LayoutGroup::LateUpdate.
 */
#pragma once
// Children in one row (horizontal) or one column (vertical), spaced, aligned in the group's
// rectangle; optionally sized by the group (controlled) and stretched to fill it (expanded).
#include "Platform/UI/LayoutGroup.h"

namespace Platform::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float Spacing() const { return _spacing; }
    void SetSpacing(float v) { _spacing = v; SetDirty(); }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool v) { _controlWidth = v; SetDirty(); }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool v) { _controlHeight = v; SetDirty(); }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool v) { _expandWidth = v; SetDirty(); }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool v) { _expandHeight = v; SetDirty(); }

protected:
    // mainAxis must be 0 for x or 1 for y, as it indexes two-element arrays.
    void ArrangeAlong(const std::vector<GameObject*>& children, int mainAxis);

private:
    float _spacing = 0;
    // Control lets the group write the child's size on that axis; without it the child is just
    // moved.
    bool _controlWidth = false;
    bool _controlHeight = false;
    // Along the main axis, expansion stretches controlled children and spreads uncontrolled ones
    // apart. Across it, expansion has an effect just on controlled children, which then fill the
    // available length.
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

protected:
    void Arrange(const std::vector<GameObject*>& children) override { ArrangeAlong(children, 0); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

protected:
    void Arrange(const std::vector<GameObject*>& children) override { ArrangeAlong(children, 1); }
};

}  // namespace Platform::UI
