#pragma once
// A transform with a rectangle laid out in its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the anchored position (pivot relative to
// the anchors' reference point) and the size delta (size beyond the anchors' span).
// Every GameObject carries one; without a parent rectangle, the anchored position is the
// local position.
#include "Platform/Core/Rect.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/Vector2.h"

namespace Platform {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches to fill the parent.
    void SetStretch();

    // The rectangle in local space (its origin is the pivot).
    Rect GetRect() const;
    Vector2 Size() const;
    // Lower-left, upper-left, upper-right, lower-right in world space.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    // Whether the world point lies inside the (possibly rotated) rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

    // Re-reads sizes below this one and notifies components whose rectangle changed size.
    void NotifyDimensionsIfChanged();

protected:
    void OnGeometryChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Vector2 _lastSize{-1, -1};
};

}  // namespace Platform
