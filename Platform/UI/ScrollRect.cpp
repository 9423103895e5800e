/*
 * Moves a content rectangle within a viewport by dragging, inertia, spring-back or a normalized
 * position. The drag handlers place the content directly, while LateUpdate moves it when no drag
 * is on, measures the drag velocity for the later glide and reports movement. Both rely on
 * CalculateOffset, which compares the content's bounds with the view, in viewport space, and
 * returns the shift that closes a gap at an edge.
 */
#include "Platform/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"

namespace Platform::UI {
namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Damps a pull past the edge: it grows ever more slowly and stays below the view size. With a view
// of 100, a pull of 20 gives about 9.9 and a pull of 100 about 35.5. The sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (auto* v = _viewport.Get()) return *v;
    return GetRectTransform();
}

Rect ScrollRect::ViewBounds() const { return Viewport().GetRect(); }

Rect ScrollRect::ContentBounds() const {
    auto* content = _content.Get();
    if (!content) return {};
    auto& view = Viewport();
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Affine toView = view.WorldToLocal();
    // Starts inside out, so the first corner sets both ends.
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (auto& c : corners) {
        Vector2 p = toView.MultiplyPoint(c).XY();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    Rect viewRect = ViewBounds();
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is grown to its size, split by the pivot, so that it rests
        // against the pivot's side. With a view 300 high, content 100 high and pivot y 1, all 200
        // go below and the content sticks to the top.
        float diff = Get(viewRect.Size(), axis) - (Get(mx, axis) - Get(mn, axis));
        if (diff > 0) {
            Set(mn, axis, Get(mn, axis) - diff * Get(pivot, axis));
            Set(mx, axis, Get(mx, axis) + diff * (1 - Get(pivot, axis)));
        }
    }
    return Rect::MinMax(mn, mx);
}

// Tests the content as if already moved by `delta`. With a view of 0 to 100 and content of 0 to
// 300, a delta of 20 opens a gap at the lower edge and gives -20. The 0.001 tolerance keeps
// rounding errors from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    Rect view = ViewBounds();
    Rect content = ContentBounds();
    bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float mn = Get(content.Min(), axis) + Get(delta, axis);
        float mx = Get(content.Max(), axis) + Get(delta, axis);
        if (mn > Get(view.Min(), axis) + 0.001f)
            Set(offset, axis, Get(view.Min(), axis) - mn);
        else if (mx < Get(view.Max(), axis) - 0.001f)
            Set(offset, axis, Get(view.Max(), axis) - mx);
    }
    return offset;
}

Vector2 ScrollRect::PointerInViewport(Vector2 screen) const {
    return Viewport().InverseTransformPoint({screen.x, screen.y, 0}).XY();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !_content) return;
    _dragging = true;
    _velocity = {};
    // Later drag steps are measured from this pair of start points, not added up, so the content
    // keeps its place under the pointer.
    _pointerStart = PointerInViewport(data.position);
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !IsActiveAndEnabled() || !_content) return;
    Vector2 pointerDelta = PointerInViewport(data.position) - _pointerStart;
    Vector2 position = _contentStart + pointerDelta;
    Vector2 current = _content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    // The bounds are measured where the content is now, so the delta is taken from there and not
    // from the drag's start.
    Vector2 offset = CalculateOffset(position - current);
    // This puts the content back at the edge, which is the final place when clamped. Elastic
    // movement then lets it out again by the damped part of the pull.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnDisable() {
    // Otherwise the drag would still count after enabling again, and LateUpdate would neither
    // glide nor spring back.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (auto* content = _content.Get()) {
        Vector2 current = content->AnchoredPosition();
        if (!_horizontal) position.x = current.x;
        if (!_vertical) position.y = current.y;
        content->SetAnchoredPosition(position);
    }
}

void ScrollRect::LateUpdate() {
    auto* content = _content.Get();
    if (!content) return;
    float dt = static_cast<float>(Time::UnscaledDeltaTime());
    Vector2 offset = CalculateOffset({});
    if (!_dragging && dt > 0 && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Get(_velocity, axis);
            if (_movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                // Springs towards the edge, with the elasticity as smoothing time; the current
                // speed carries on into the spring.
                float p = Mathf::SmoothDamp(Get(position, axis), Get(position, axis) + Get(offset, axis), v,
                                            _elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
                Set(position, axis, p);
            } else if (_inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is down to 135 after one second, however many frames that took.
                v *= std::pow(_decelerationRate, dt);
                // Decay alone would not reach zero, so slow movement is cut off.
                if (std::fabs(v) < 1) v = 0;
                Set(position, axis, Get(position, axis) + v * dt);
            } else {
                v = 0;
            }
            Set(_velocity, axis, v);
        }
        // Checks the new position before it is applied, so a glide stops at the edge.
        if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0 && _previousPosition.x < 1e29f) {
        Vector2 newVelocity = (content->AnchoredPosition() - _previousPosition) / dt;
        // Blends in the frame's speed, by 0.2 at 0.02 s and fully from 0.1 s on, so one jerky
        // frame doesn't decide the glide after release.
        _velocity = _velocity + (newVelocity - _velocity) * std::min(dt * 10, 1.0f);
    }
    // Comes last, since it overwrites the previous position that the velocity is measured from.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    auto* content = _content.Get();
    if (!content) return;
    Vector2 position = content->AnchoredPosition();
    // The huge start value means that no position is recorded yet; the first frame only records it
    // and raises no event.
    bool first = _previousPosition.x > 1e29f;
    if (!first && position != _previousPosition) _onValueChanged.Invoke(NormalizedPosition());
    _previousPosition = position;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Rect view = ViewBounds(), content = ContentBounds();
    // ContentBounds is at least as large as the view, so this catches content that fits, where the
    // division below would be by zero.
    if (content.width <= view.width) return view.x > content.x ? 1.0f : 0.0f;
    return (view.x - content.x) / (content.width - view.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
    Rect view = ViewBounds(), content = ContentBounds();
    if (content.height <= view.height) return view.y > content.y ? 1.0f : 0.0f;
    return (view.y - content.y) / (content.height - view.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    auto* content = _content.Get();
    if (!content) return;
    Rect view = ViewBounds(), bounds = ContentBounds();
    float hidden = Get(bounds.Size(), axis) - Get(view.Size(), axis);
    // With a view of 0 to 100 and content 300 wide, 200 are hidden, so a value of 0.25 puts the
    // content's left edge at -50.
    float wantedMin = Get(view.Min(), axis) - value * hidden;
    float delta = wantedMin - Get(bounds.Min(), axis);
    Vector2 position = content->AnchoredPosition();
    if (std::fabs(delta) > 0.001f) {
        Set(position, axis, Get(position, axis) + delta);
        // Goes straight to the content, so it also moves an axis that is switched off for
        // dragging. The change event follows in the next LateUpdate.
        content->SetAnchoredPosition(position);
        _velocity = {};
    }
}

}  // namespace Platform::UI
