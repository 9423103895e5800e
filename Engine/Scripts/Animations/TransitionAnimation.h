#pragma once
// The enter and exit animations of one target: plays the one that fits the target's state
// (entering a disabled target, exiting an enabled one). It has no playing state of its own.
#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::Animations {

enum class TransitionVariant { Auto = 0, Enter = 1, Exit = 2 };

class TransitionAnimation : public AbstractAnimation {
public:
    TransitionAnimation() = default;
    TransitionAnimation(const TransitionAnimation&) = default;

    void Play() override;
    void Play(Callback callback) override;
    void Stop() override;
    Platform::Routines::RoutineHandle Begin() override;
    void WithOnCompleteCallback(Callback callback) override;

    void PlayTransition(bool enterTransition);
    void ShowTarget();
    void HideTarget();

    TransitionVariant Variant() const { return _transitionVariant; }
    AbstractAnimation* ActiveAnimation() const;

    // Layout.
    void SetEnterAnimation(Platform::ObjectRef<AbstractAnimation> animation) {
        _enterAnimation = std::move(animation);
    }
    void SetExitAnimation(Platform::ObjectRef<AbstractAnimation> animation) {
        _exitAnimation = std::move(animation);
    }
    void SetTarget(Platform::ObjectRef<Platform::Component> target) { _target = std::move(target); }

private:
    bool IsTargetEnabled() const;
    void RunTransition();

    TransitionVariant _transitionVariant = TransitionVariant::Auto;
    Platform::ObjectRef<AbstractAnimation> _enterAnimation;
    Platform::ObjectRef<AbstractAnimation> _exitAnimation;
    Platform::ObjectRef<Platform::Component> _target;
};

}  // namespace Korvashane::Engine::Animations
