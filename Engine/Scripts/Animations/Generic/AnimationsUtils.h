#pragma once
// Builders of transition instructions that play component animations. The instruction starts
// when it is run or first waited on, and completes when the animation it plays ends, however
// that happens (see AbstractAnimation): at once when there is no animation to play.
#include <memory>

#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Engine/Scripts/Async/TransitionInstruction.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::Animations::Generic {

class AnimationsUtils {
public:
    using AnimationRef = Platform::ObjectRef<AbstractAnimation>;

    // Plays the animation unless it already plays, and completes when it ends.
    static std::shared_ptr<Async::TransitionInstruction> CreateTransition(const AnimationRef& animation);
    // Plays transitionIn (or transitionOut) and stops the other one first.
    static std::shared_ptr<Async::TransitionInstruction> CreateTransition(const AnimationRef& transitionIn,
                                                                          const AnimationRef& transitionOut,
                                                                          bool isTransitionIn);
    // Stops animationToStop when it plays (it notifies its own end), then plays animationToPlay
    // unless it already plays; `operation` completes when that one ends, or at once when there
    // is none. A second instruction on an animation that already plays completes with it too.
    static void AnimationTransition(AbstractAnimation* animationToPlay, AbstractAnimation* animationToStop,
                                    Async::TransitionInstruction& operation);
};

}  // namespace Korvashane::Engine::Animations::Generic
