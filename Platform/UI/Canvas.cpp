/*
 * Sizes a root canvas to the screen and works out the drawing order of nested ones. Changes to the
 * scaling settings, enabling and screen size changes all lead to FitToScreen, which leaves nested
 * canvases alone.
 */
#include "Platform/UI/Canvas.h"

#include <cmath>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Screen.h"
#include "Platform/UI/InputRouter.h"

namespace Platform::UI {

bool Canvas::IsRootCanvas() const {
    for (auto* p = GetGameObject().Parent(); p; p = p->Parent())
        if (auto c = p->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

int Canvas::EffectiveSortingOrder() const {
    if (_overrideSorting || !GetGameObject().Parent()) return _sortingOrder;
    for (auto* p = GetGameObject().Parent(); p; p = p->Parent())
        if (auto c = p->GetComponent<Canvas>(); c && c->Enabled()) return c->EffectiveSortingOrder();
    return _sortingOrder;
}

void Canvas::SetReferenceResolution(std::optional<Vector2> size) {
    _referenceResolution = size;
    FitToScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Mathf::Clamp01(match);
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    // A size of zero or less has no usable ratio or logarithm, so it counts as no scaling.
    if (!_referenceResolution || _referenceResolution->x <= 0 || _referenceResolution->y <= 0) return 1;
    float w = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution->x);
    float h = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution->y);
    // Blending logarithms lets opposite ratios cancel: a 2000x500 screen with a 1000x1000
    // reference gives 1 and -1, and a match of 0.5 yields scale 1.
    return std::pow(2.0f, Mathf::LerpUnclamped(w, h, _matchWidthOrHeight));
}

void Canvas::FitToScreen() {
    if (!IsAttached() || !IsRootCanvas()) return;
    auto& rt = GetRectTransform();
    float scale = ScaleFactor();
    auto screen = Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rt.SetLocalRotation(Quaternion::Identity());
    rt.SetLocalScale({scale, scale, 1});
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    // The scale multiplies this size back to the full screen: 2000 pixels at scale 2 are 1000
    // units.
    rt.SetSizeDelta(screen / scale);
    rt.SetLocalPosition({screen.x / 2, screen.y / 2, 0});
}

void Canvas::Awake() {
    // Any UI on screen takes pointer input.
    InputRouter::Attach();
    FitToScreen();
}

void Canvas::OnEnable() {
    _screenConnection = Screen::SizeChanged().Connect([this](int, int) { FitToScreen(); });
    // Catches up with screen changes missed while disabled.
    FitToScreen();
}

void Canvas::OnDisable() { _screenConnection.Disconnect(); }

}  // namespace Platform::UI
