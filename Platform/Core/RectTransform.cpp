/*
 * Works out a rectangle's place and size from its anchors, pivot, anchored position and size
 * delta. Size and ParentRect call each other up the tree, so sizes are computed on demand from the
 * current parent. A setter stores its inputs and then calls OnGeometryChanged, which compares the
 * size with _lastSize and carries a change down to the children it affects.
 */
#include "Platform/Core/RectTransform.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Hierarchy.h"

namespace Platform {

Rect RectTransform::ParentRect() const {
    auto* parentObject = GetGameObject().Parent();
    if (!parentObject) return Rect(0, 0, 0, 0);
    return parentObject->GetRectTransform().GetRect();
}

Vector2 RectTransform::AnchorReference() const {
    if (!GetGameObject().Parent()) return {};
    Rect parent = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction. With anchors 0 and 1,
    // pivot 0.5 and a parent spanning -100 to 100, it is -100 + 0.5 * 200 = 0.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.Min() + Vector2::Scale(anchor, parent.Size());
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 p = AnchorReference() + _anchoredPosition;
    return {p.x, p.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The inverse of LocalPosition(): x and y are kept relative to the anchors, so they follow the
    // parent when it resizes, and only z is stored directly.
    _anchoredPosition = position.XY() - AnchorReference();
    _localPosition.z = position.z;
    OnGeometryChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    OnGeometryChanged();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    OnGeometryChanged();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    OnGeometryChanged();
}
void RectTransform::SetPivot(Vector2 v) {
    _pivot = v;
    OnGeometryChanged();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == _anchoredPosition) return;
    _anchoredPosition = v;
    OnGeometryChanged();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta) return;
    _sizeDelta = v;
    OnGeometryChanged();
}

Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner while the upper-right stays put. With pivot 0.5, size 100 and
    // position 0, going from -50 to -30 makes the size 80 and the position 10, and OffsetMax() is
    // still 50.
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    OnGeometryChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    // The mirror case: the pivot shifts by its own fraction of the move, so a pivot of 0 leaves
    // the position alone.
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    OnGeometryChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    // Size() adds the anchors' span back, so it is subtracted here: a width of 250 with anchors
    // 0.25 to 0.75 in a parent 400 wide stores 50. Without a parent the span is 0.
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    OnGeometryChanged();
}

void RectTransform::SetStretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _anchoredPosition = {};
    _sizeDelta = {};
    OnGeometryChanged();
}

Vector2 RectTransform::Size() const {
    Vector2 size = _sizeDelta;
    if (GetGameObject().Parent()) size += Vector2::Scale(ParentRect().Size(), _anchorMax - _anchorMin);
    return size;
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    // Placing the pivot at the origin puts the minimum corner at minus its share: 100 wide with
    // pivot 0.25 runs from -25 to 75.
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = GetRect();
    Affine m = LocalToWorld();
    corners[0] = m.MultiplyPoint({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Starts from a real corner; starting from zero would stretch the bounds to include the world
    // origin.
    Vector2 mn{c[0].x, c[0].y}, mx = mn;
    for (auto& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector3 local = InverseTransformPoint({world.x, world.y, 0});
    return GetRect().Contains(local.XY());
}

void RectTransform::OnGeometryChanged() {
    if (IsAttached()) NotifyDimensionsIfChanged();
}

void RectTransform::NotifyDimensionsIfChanged() {
    Vector2 size = Size();
    // An unchanged size ends the walk here, so a mere move does not visit the children.
    if (size != _lastSize) {
        // The initial -1 marks a size not yet measured; the first measurement is recorded without
        // a notification.
        bool first = _lastSize.x < 0;
        // Stored before notifying, so a handler that causes another check compares against the new
        // size.
        _lastSize = size;
        if (!first) detail::Hierarchy::NotifyDimensionsChanged(GetGameObject());
        for (auto& child : GetGameObject().Children()) {
            // Only children stretched along an axis depend on this size.
            auto& rt = child->GetRectTransform();
            // Children not yet measured are visited as well, so that their first size gets
            // recorded.
            if (rt._anchorMin != rt._anchorMax || rt._lastSize.x < 0) rt.NotifyDimensionsIfChanged();
        }
    }
}

}  // namespace Platform
