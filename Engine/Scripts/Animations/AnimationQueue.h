#pragma once
// Plays its child animations one after another, in list order.
#include "Engine/Scripts/Animations/AnimationComposite.h"

namespace Korvashane::Engine::Animations {

class AnimationQueue : public AnimationComposite {
protected:
    Platform::Routines::Routine PlayChildren() override;
};

}  // namespace Korvashane::Engine::Animations
