#pragma once
// A curve-driven animation of one target: an object handle, or a list of them.
#include <utility>

#include "Engine/Scripts/Animations/BaseAnimation.h"

namespace Korvashane::Engine::Animations::Generic {

template <typename T>
class BaseAnimation : public Animations::BaseAnimation {
public:
    BaseAnimation() = default;
    BaseAnimation(const BaseAnimation&) = default;

    const T& Target() const { return _target; }
    void SetTarget(T target) { _target = std::move(target); }

protected:
    T _target{};
};

}  // namespace Korvashane::Engine::Animations::Generic
