/*
 * Holds the fade settings and the per-group starting alphas that a play works from.
 */
#pragma once
// Fades the alpha of canvas groups.
#include <vector>

#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/CanvasGroup.h"

namespace Korvashane::Engine::Animations {

class CanvasAlphaAnimation
    : public Generic::BaseAnimation<std::vector<Platform::ObjectRef<Platform::UI::CanvasGroup>>> {
public:
    struct Parameters {
        float EndAlpha = 0;
        // This flag and StartAlpha are read only as a play begins, so a change midway waits for
        // the next play; EndAlpha is read at every update.
        bool OverrideStartColorAlpha = false;
        float StartAlpha = 0;
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = params; }

protected:
    bool IsAnimationSettingsValid() const override;
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
    // Filled in OnAnimationInit and kept through all cycles of a looping play.
    std::vector<float> _startAlphas;
};

}  // namespace Korvashane::Engine::Animations
