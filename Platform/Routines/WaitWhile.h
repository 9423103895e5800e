#pragma once
// Waits while the predicate answers true; asked like WaitUntil.
#include <functional>

namespace Platform::Routines {

struct WaitWhile {
    std::function<bool()> predicate;
};

}  // namespace Platform::Routines
