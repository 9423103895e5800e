/*
 * Blends each graphic from its own start colour to one shared end colour. Init fills _startColors,
 * which the updates then read, so it has to run first.
 */
#include "Engine/Scripts/Animations/UIColorAnimation.h"

#include <algorithm>

#include "Engine/Scripts/Animations/AnimationTargets.h"

namespace Korvashane::Engine::Animations {

bool UIColorAnimation::IsAnimationSettingsValid() const {
    return IsTargetSet(_target);
}

void UIColorAnimation::OnAnimationInit() {
    _startColors = CaptureStarts(_target, _animationParams.OverrideStartColor, _animationParams.StartColor,
                                 [](const Platform::UI::Graphic& graphic) { return graphic.GetColor(); });
}

void UIColorAnimation::OnAnimationUpdate(float progress) {
    // LerpUnclamped would run past EndColor if progress overshoots, so 1.2 is held to 1 here.
    const float c = std::clamp(progress, 0.0f, 1.0f);
    ForEachStarted(_target, _startColors, [&](Platform::UI::Graphic& graphic, const Platform::Color& start) {
        graphic.SetColor(Platform::Color::LerpUnclamped(start, _animationParams.EndColor, c));
    });
}

}  // namespace Korvashane::Engine::Animations
