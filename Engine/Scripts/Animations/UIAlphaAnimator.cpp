/*
 * Records the graphics' colours when a play begins, then blends only their alpha towards the end
 * value.
 */
#include "Engine/Scripts/Animations/UIAlphaAnimator.h"

#include <algorithm>

#include "Engine/Scripts/Animations/AnimationTargets.h"

namespace Korvashane::Engine::Animations {

bool UIAlphaAnimator::IsAnimationSettingsValid() const {
    return IsTargetSet(_target);
}

void UIAlphaAnimator::OnAnimationInit() {
    _startColors = CaptureStarts(_target, _animationParams.OverrideStartColorAlpha, _animationParams.StartColorAlpha,
                                 [](const Platform::UI::Graphic& graphic) { return graphic.GetColor(); });
}

void UIAlphaAnimator::OnAnimationUpdate(float progress) {
    const float c = std::clamp(progress, 0.0f, 1.0f);
    ForEachStarted(_target, _startColors, [&](Platform::UI::Graphic& graphic, const Platform::Color& start) {
        // The colour is read afresh, so a tint changed by other code during the fade survives.
        // From alpha 0.2 to 1, c = 0.5 gives 0.6.
        graphic.SetColor(graphic.GetColor().WithAlpha(start.a + (_animationParams.EndColorAlpha.a - start.a) * c));
    });
}

}  // namespace Korvashane::Engine::Animations
