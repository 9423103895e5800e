/*
 * Picks an enter or exit animation from the target's enabled flag and forwards the work to it.
 * Play and PlayTransition choose the variant and run a transition that stops the opposite
 * animation; the other calls act on the variant chosen last.
 */
#include "Engine/Scripts/Animations/TransitionAnimation.h"

#include "Engine/Scripts/Animations/Generic/AnimationsUtils.h"

namespace Korvashane::Engine::Animations {

bool TransitionAnimation::IsTargetEnabled() const {
    auto* target = _target.Get();
    return target && target->Enabled();
}

AbstractAnimation* TransitionAnimation::ActiveAnimation() const {
    // Anything but Enter, the initial Auto included, yields the exit animation.
    return _transitionVariant == TransitionVariant::Enter ? _enterAnimation.Get() : _exitAnimation.Get();
}

void TransitionAnimation::RunTransition() {
    Generic::AnimationsUtils::CreateTransition(_enterAnimation, _exitAnimation,
                                               _transitionVariant == TransitionVariant::Enter)
        ->Run();
}

void TransitionAnimation::Play() {
    // A missing target counts as disabled, so it leads to Enter.
    _transitionVariant = IsTargetEnabled() ? TransitionVariant::Exit : TransitionVariant::Enter;
    RunTransition();
}

void TransitionAnimation::PlayTransition(bool enterTransition) {
    _transitionVariant = enterTransition ? TransitionVariant::Enter : TransitionVariant::Exit;
    // Nothing runs when the target is already in the wanted state, yet the variant is recorded and
    // later calls use it.
    if (enterTransition != IsTargetEnabled())
        RunTransition();
}

void TransitionAnimation::Play(Callback callback) {
    // Does not choose a variant or stop the opposite animation. With no animation to play, the
    // callback runs at once so its caller is not left waiting.
    if (auto* active = ActiveAnimation())
        active->Play(std::move(callback));
    else
        InvokeCallback(callback);
}

void TransitionAnimation::WithOnCompleteCallback(Callback callback) {
    if (auto* active = ActiveAnimation())
        active->WithOnCompleteCallback(std::move(callback));
    else
        InvokeCallback(callback);
}

Platform::Routines::RoutineHandle TransitionAnimation::Begin() {
    auto* active = ActiveAnimation();
    return active ? active->Begin() : Platform::Routines::RoutineHandle();
}

void TransitionAnimation::Stop() {
    if (auto* enter = _enterAnimation.Get())
        enter->StopIfPlaying();
    if (auto* exit = _exitAnimation.Get())
        exit->StopIfPlaying();
}

void TransitionAnimation::ShowTarget() {
    // Sets the flag that the next Play reads to choose its direction; running a transition here
    // does not set it.
    if (auto* target = _target.Get())
        target->SetEnabled(true);
}

void TransitionAnimation::HideTarget() {
    if (auto* target = _target.Get())
        target->SetEnabled(false);
}

}  // namespace Korvashane::Engine::Animations
