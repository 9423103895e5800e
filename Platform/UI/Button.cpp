/*
 * Turns pointer events into press, release and click events and picks the tint from the same
 * state.
 */
#include "Platform/UI/Button.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform::UI {

void Button::Awake() {
    // A graphic set before Awake is kept.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Button::SetInteractable(bool value) {
    _interactable = value;
    // Dropping the press here means the later pointer-up raises no release event.
    if (!value) _pressed = false;
}

bool Button::IsInteractable() const {
    return _interactable && IsAttached() && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Button::SetTargetGraphic(ObjectRef<Graphic> graphic) { _targetGraphic = std::move(graphic); }

Color Button::CurrentTint() const {
    if (!IsInteractable()) return _disabledColor;
    return _pressed ? _pressedColor : _normalColor;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    _onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData&) {
    // Asks only for an accepted press, so a button whose canvas group was disabled in the meantime
    // still reports its release.
    if (!_pressed) return;
    _pressed = false;
    _onRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A listener may destroy this button's object; stay alive until all have run.
    auto keep = shared_from_this();
    _onClick.Invoke();
}

}  // namespace Platform::UI
