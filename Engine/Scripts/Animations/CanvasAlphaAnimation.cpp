/*
 * Captures each group's starting alpha when a play begins, then blends from it to the end alpha on
 * every update.
 */
#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"

#include <algorithm>

#include "Engine/Scripts/Animations/AnimationTargets.h"

namespace Korvashane::Engine::Animations {

bool CanvasAlphaAnimation::IsAnimationSettingsValid() const {
    return IsTargetSet(_target);
}

void CanvasAlphaAnimation::OnAnimationInit() {
    _startAlphas = CaptureStarts(_target, _animationParams.OverrideStartColorAlpha, _animationParams.StartAlpha,
                                 [](const Platform::UI::CanvasGroup& group) { return group.Alpha(); });
}

void CanvasAlphaAnimation::OnAnimationUpdate(float progress) {
    // A curve that overshoots cannot push alpha past either end. From 1 to 0, progress 0.25 gives
    // 0.75 and 1.2 gives 0.
    const float c = std::clamp(progress, 0.0f, 1.0f);
    ForEachStarted(_target, _startAlphas, [&](Platform::UI::CanvasGroup& group, float start) {
        group.SetAlpha(start + (_animationParams.EndAlpha - start) * c);
    });
}

}  // namespace Korvashane::Engine::Animations
