#pragma once
// Plays its child animations together; a cycle ends when none of them plays any more.
// Children that never start (none, or none valid) end the cycle after one frame.
#include "Engine/Scripts/Animations/AnimationComposite.h"

namespace Korvashane::Engine::Animations {

class AnimationGroup : public AnimationComposite {
protected:
    Platform::Routines::Routine PlayChildren() override;
};

}  // namespace Korvashane::Engine::Animations
