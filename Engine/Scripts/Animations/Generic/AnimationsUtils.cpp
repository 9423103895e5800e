/*
 * Ties an instruction's completion to an animation's end callback. The animation references are
 * resolved when the instruction runs, not when it is built, so one that has gone by then counts as
 * no animation and the instruction completes at once.
 */
#include "Engine/Scripts/Animations/Generic/AnimationsUtils.h"

namespace Korvashane::Engine::Animations::Generic {

using Async::TransitionInstruction;

namespace {

AbstractAnimation::Callback CompleteOnce(TransitionInstruction& operation) {
    // The animation keeps its instruction alive until it ends.
    auto keep = operation.shared_from_this();
    return [keep] {
        // The operation may have been completed by other means before the animation ends, so its
        // state is checked first.
        if (!keep->IsCompleted())
            keep->Complete();
    };
}

}  // namespace

std::shared_ptr<TransitionInstruction> AnimationsUtils::CreateTransition(const AnimationRef& animation) {
    return std::make_shared<TransitionInstruction>(false, [animation](TransitionInstruction& operation) {
        AnimationTransition(animation.Get(), nullptr, operation);
    });
}

std::shared_ptr<TransitionInstruction> AnimationsUtils::CreateTransition(const AnimationRef& transitionIn,
                                                                         const AnimationRef& transitionOut,
                                                                         bool isTransitionIn) {
    return std::make_shared<TransitionInstruction>(
        false, [transitionIn, transitionOut, isTransitionIn](TransitionInstruction& operation) {
            auto* in = transitionIn.Get();
            auto* out = transitionOut.Get();
            AnimationTransition(isTransitionIn ? in : out, isTransitionIn ? out : in, operation);
        });
}

void AnimationsUtils::AnimationTransition(AbstractAnimation* animationToPlay,
                                          AbstractAnimation* animationToStop,
                                          TransitionInstruction& operation) {
    // Stopping comes before the callback is attached: if both arguments name the same animation,
    // its stop would otherwise complete the new operation.
    if (animationToStop)
        animationToStop->StopIfPlaying();
    if (!animationToPlay) {
        if (!operation.IsCompleted())
            operation.Complete();
        return;
    }
    // Attached before playing, because an animation with invalid settings can end during the play
    // call and the operation would miss it.
    animationToPlay->WithOnCompleteCallback(CompleteOnce(operation));
    animationToPlay->PlayIfNotStarted();
}

}  // namespace Korvashane::Engine::Animations::Generic
