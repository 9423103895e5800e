#include "Engine/Scripts/Animations/UIAlphaAnimator.h"

#include <algorithm>

#include "Engine/Scripts/Animations/AnimationTargets.h"

namespace Korvashane::Engine::Animations {

bool UIAlphaAnimator::IsAnimationSettingsValid() const {
    return IsTargetSet(_target);
}

void UIAlphaAnimator::OnAnimationInit() {
    _startColors.clear();
    for (auto& graphic : _target)
        _startColors.push_back(_animationParams.OverrideStartColorAlpha ? _animationParams.StartColorAlpha
                                                                        : graphic->GetColor());
}

void UIAlphaAnimator::OnAnimationUpdate(float progress) {
    const float c = std::clamp(progress, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _target.size() && i < _startColors.size(); ++i) {
        auto* graphic = _target[i].Get();
        if (!graphic)
            continue;
        const float start = _startColors[i].a;
        graphic->SetColor(
            graphic->GetColor().WithAlpha(start + (_animationParams.EndColorAlpha.a - start) * c));
    }
}

}  // namespace Korvashane::Engine::Animations
