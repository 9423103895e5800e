#pragma once
// A scroll view: drags move the content inside the viewport; on release it glides on with
// inertia and, when elastic, springs back inside the bounds. Time is unscaled frame time, so
// lists keep working while the game's time is stopped. Subclasses (recycled lists, pagers)
// take over the drag steps by overriding them and calling these.
#include "Platform/Core/ComponentEvent.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Rect.h"
#include "Platform/UI/PointerHandlers.h"

namespace Platform::UI {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    ObjectRef<RectTransform> Content() const { return _content; }
    void SetContent(ObjectRef<RectTransform> content) { _content = std::move(content); }
    // The viewport; when unset, the scroll view's own rectangle.
    RectTransform& Viewport() const;
    void SetViewport(ObjectRef<RectTransform> viewport) { _viewport = std::move(viewport); }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The fraction of velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Raised with the normalized position whenever the content moved during a frame.
    ComponentEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    virtual void SetContentAnchoredPosition(Vector2 position);

    Rect ViewBounds() const;     // in the viewport's space
    Rect ContentBounds() const;  // in the viewport's space, grown to the view where smaller
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    void SetNormalizedPosition(float value, int axis);
    Vector2 PointerInViewport(Vector2 screen) const;
    void NotifyIfMoved();

    ObjectRef<RectTransform> _content;
    ObjectRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition{1e30f, 1e30f};
    ComponentEvent<Vector2> _onValueChanged;
};

}  // namespace Platform::UI
