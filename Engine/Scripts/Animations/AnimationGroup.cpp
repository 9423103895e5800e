#include "Engine/Scripts/Animations/AnimationGroup.h"

namespace Korvashane::Engine::Animations {

namespace Routines = Platform::Routines;

Routines::Routine AnimationGroup::PlayChildren() {
    auto children = _animations;
    for (auto& animation : children)
        if (auto* a = animation.Get())
            a->Play();
    // A child that has not started by the next frame never will.
    if (!IsChildAnimationPlaying())
        co_yield Routines::WaitForNextFrame{};
    co_yield Routines::WaitWhile{[this] { return IsChildAnimationPlaying(); }};
}

}  // namespace Korvashane::Engine::Animations
