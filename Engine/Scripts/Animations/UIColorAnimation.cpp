#include "Engine/Scripts/Animations/UIColorAnimation.h"

#include <algorithm>

#include "Engine/Scripts/Animations/AnimationTargets.h"

namespace Korvashane::Engine::Animations {

bool UIColorAnimation::IsAnimationSettingsValid() const {
    return IsTargetSet(_target);
}

void UIColorAnimation::OnAnimationInit() {
    _startColors.clear();
    for (auto& graphic : _target)
        _startColors.push_back(_animationParams.OverrideStartColor ? _animationParams.StartColor
                                                                   : graphic->GetColor());
}

void UIColorAnimation::OnAnimationUpdate(float progress) {
    const float c = std::clamp(progress, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _target.size() && i < _startColors.size(); ++i)
        if (auto* graphic = _target[i].Get())
            graphic->SetColor(Platform::Color::LerpUnclamped(_startColors[i], _animationParams.EndColor, c));
}

}  // namespace Korvashane::Engine::Animations
