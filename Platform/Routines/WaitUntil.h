#pragma once
// Waits until the predicate answers true. Asked at once when yielded (true goes on at once),
// then once per frame in the Routines phase.
#include <functional>

namespace Platform::Routines {

struct WaitUntil {
    std::function<bool()> predicate;
};

}  // namespace Platform::Routines
