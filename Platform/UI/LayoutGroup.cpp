/*
 * Common ground for the layout groups: choosing and measuring children, positioning them, and
 * deciding when to do it again. LateUpdate rebuilds if a setting marked the group dirty or the
 * signature of its children and size has changed. Rebuild hands the eligible children to the
 * derived class's Arrange, which calls back into the measuring and placing helpers.
 */
#include "Platform/UI/LayoutGroup.h"

#include <functional>

#include "Platform/Core/GameObject.h"
#include "Platform/UI/LayoutElement.h"

namespace Platform::UI {

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*> out;
    for (auto& child : GetGameObject().Children()) {
        if (!child->ActiveSelf() || !child->IsAlive()) continue;
        auto element = child->GetComponent<LayoutElement>();
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        out.push_back(child.get());
    }
    return out;
}

// An enabled element wins over the rectangle: preferred 80 with minimum 100 gives 100, while an
// unset preferred size with minimum 100 and a rectangle of 150 gives 150.
float LayoutGroup::PreferredSize(const GameObject& child, int axis) {
    if (auto e = child.GetComponent<LayoutElement>(); e && e->Enabled()) {
        float v = axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
        float mn = axis == 0 ? e->MinWidth() : e->MinHeight();
        if (v >= 0) return std::max(v, mn);
        if (mn >= 0) return std::max(mn, axis == 0 ? child.GetRectTransform().Size().x : child.GetRectTransform().Size().y);
    }
    Vector2 size = child.GetRectTransform().Size();
    return axis == 0 ? size.x : size.y;
}

float LayoutGroup::FlexibleSize(const GameObject& child, int axis) {
    if (auto e = child.GetComponent<LayoutElement>(); e && e->Enabled()) {
        float v = axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight();
        return v > 0 ? v : 0;
    }
    return 0;
}

// Position runs right and down from the padded upper left corner. Both anchors go to the parent's
// upper left, where y points up, hence the minus sign.
void LayoutGroup::Place(GameObject& child, Vector2 position, Vector2 size, bool setWidth, bool setHeight) const {
    auto& rt = child.GetRectTransform();
    rt.SetAnchors({0, 1}, {0, 1});
    Vector2 delta = rt.SizeDelta();
    if (setWidth) delta.x = size.x;
    if (setHeight) delta.y = size.y;
    rt.SetSizeDelta(delta);
    Vector2 pivot = rt.Pivot();
    // The anchored position refers to the pivot: left padding 10, x 20, width 100 and pivot 0.5
    // give 10 + 20 + 50 = 80.
    rt.SetAnchoredPosition({_padding.left + position.x + delta.x * pivot.x,
                            -(_padding.top + position.y + delta.y * (1 - pivot.y))});
}

float LayoutGroup::AlignOffset(int axis, float available, float used) const {
    // Relies on the alignments being numbered in rows of three, left to right and top to bottom.
    // Value 5 gives 1.0 across and 0.5 down, so 200 spare units become offsets of 200 and 100. If
    // used exceeds available, the offset is zero or negative.
    int a = static_cast<int>(_childAlignment);
    float fraction = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    return (available - used) * fraction;
}

// Folds whatever should trigger a new layout into one order-dependent number, so reordered
// children count as a change as well. A new property that affects the layout must be mixed in here
// or mark the group dirty.
std::uint64_t LayoutGroup::ChildrenSignature() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    auto mixFloat = [&](float v) { mix(std::hash<float>{}(v)); };
    for (auto& child : GetGameObject().Children()) {
        mix(reinterpret_cast<std::uintptr_t>(child.get()));
        mix(child->ActiveSelf() ? 1 : 2);
        // A child's own size and layout figures feed its place: a change to them moves it.
        Vector2 childSize = child->GetRectTransform().SizeDelta();
        mixFloat(childSize.x);
        mixFloat(childSize.y);
        if (auto e = child->GetComponent<LayoutElement>()) {
            mix(e->Enabled() ? 3 : 4);
            mix(e->IgnoreLayout() ? 5 : 6);
            for (float v : {e->MinWidth(), e->MinHeight(), e->PreferredWidth(), e->PreferredHeight(),
                            e->FlexibleWidth(), e->FlexibleHeight()})
                mixFloat(v);
        }
    }
    Vector2 size = GetRectTransform().Size();
    mix(std::hash<float>{}(size.x));
    mix(std::hash<float>{}(size.y));
    return h;
}

void LayoutGroup::Rebuild() {
    // Cleared first, so that a flag set during arranging survives until the next LateUpdate.
    _dirty = false;
    Arrange(LayoutChildren());
    // Taken after arranging, so the sizes the layout itself gave count as settled.
    _signature = ChildrenSignature();
}

void LayoutGroup::LateUpdate() {
    if (_dirty || ChildrenSignature() != _signature) Rebuild();
}

}  // namespace Platform::UI
