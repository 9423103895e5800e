#pragma once
// A control that reports clicks. It tints its target graphic while pressed or not
// interactable; it takes no click while it or a canvas group above it is not interactable.
#include "Platform/Core/ComponentEvent.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/PointerHandlers.h"

namespace Platform::UI {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Also false while a canvas group above it is not interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    ComponentEvent<>& OnClick() { return _onClick; }
    ComponentEvent<>& OnPress() { return _onPress; }
    ComponentEvent<>& OnRelease() { return _onRelease; }

    ObjectRef<Graphic> TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(ObjectRef<Graphic> graphic);
    Color NormalColor() const { return _normalColor; }
    void SetNormalColor(Color c) { _normalColor = c; }
    Color PressedColor() const { return _pressedColor; }
    void SetPressedColor(Color c) { _pressedColor = c; }
    Color DisabledColor() const { return _disabledColor; }
    void SetDisabledColor(Color c) { _disabledColor = c; }
    // The tint on the target graphic's colour, multiplied in when drawn.
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
    ObjectRef<Graphic> _targetGraphic;
    Color _normalColor = Color::White();
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    ComponentEvent<> _onClick;
    ComponentEvent<> _onPress;
    ComponentEvent<> _onRelease;
};

}  // namespace Platform::UI
