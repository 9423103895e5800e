#pragma once
// Would complete once the Facebook provider reported itself ready. Without a provider in
// this build nothing completes it, and nothing waits on it.
#include "Platform/Async/TaskCompletionSource.h"

namespace Korvashane::Vesk::Data::Facebook {

class FacebookInitializer final {
public:
    FacebookInitializer() = default;

private:
    Platform::Async::TaskCompletionSource<bool> _completionSource;
};

}  // namespace Korvashane::Vesk::Data::Facebook
