#pragma once
// Validity of the animations' targets: a single handle that is alive, or a list without a
// missing entry (an empty list is valid and animates nothing).
#include <vector>

#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::Animations {

template <typename T>
bool IsTargetSet(const Platform::ObjectRef<T>& target) {
    return target.IsAlive();
}

template <typename T>
bool IsTargetSet(const std::vector<Platform::ObjectRef<T>>& targets) {
    for (const auto& target : targets)
        if (!target.IsAlive())
            return false;
    return true;
}

}  // namespace Korvashane::Engine::Animations
