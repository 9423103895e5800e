#pragma once
// Validity of the animations' targets: a single handle that is alive, or a list without a
// missing entry (an empty list is valid and animates nothing). Start values captured at init
// pair with a list's targets by position.
#include <cstddef>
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

// One start value per target: `overrideStart` when overriding, else what `read` gives for it.
template <typename T, typename V, typename Read>
std::vector<V> CaptureStarts(const std::vector<Platform::ObjectRef<T>>& targets, bool overriding,
                             const V& overrideStart, Read&& read) {
    std::vector<V> starts;
    starts.reserve(targets.size());
    for (const auto& target : targets) starts.push_back(overriding ? overrideStart : read(*target));
    return starts;
}

// Calls `apply(target, start)` for each target still alive; a target added since the starts
// were captured has none and is left alone.
template <typename T, typename V, typename Apply>
void ForEachStarted(const std::vector<Platform::ObjectRef<T>>& targets, const std::vector<V>& starts,
                    Apply&& apply) {
    for (std::size_t i = 0; i < targets.size() && i < starts.size(); ++i)
        if (auto* target = targets[i].Get()) apply(*target, starts[i]);
}

}  // namespace Korvashane::Engine::Animations
