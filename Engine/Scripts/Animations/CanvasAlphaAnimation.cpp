#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"

#include <algorithm>

#include "Engine/Scripts/Animations/AnimationTargets.h"

namespace Korvashane::Engine::Animations {

bool CanvasAlphaAnimation::IsAnimationSettingsValid() const {
    return IsTargetSet(_target);
}

void CanvasAlphaAnimation::OnAnimationInit() {
    _startAlphas.clear();
    for (auto& group : _target)
        _startAlphas.push_back(_animationParams.OverrideStartColorAlpha ? _animationParams.StartAlpha
                                                                        : group->Alpha());
}

void CanvasAlphaAnimation::OnAnimationUpdate(float progress) {
    const float c = std::clamp(progress, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _target.size() && i < _startAlphas.size(); ++i)
        if (auto* group = _target[i].Get())
            group->SetAlpha(_startAlphas[i] + (_animationParams.EndAlpha - _startAlphas[i]) * c);
}

}  // namespace Korvashane::Engine::Animations
