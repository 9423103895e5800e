#pragma once
#include <functional>

#include "Platform/Core/Signal.h"

namespace Korvashane::Common::Ads::Mediation {

class IRewardedAdEventsEmitter {
public:
    virtual ~IRewardedAdEventsEmitter() = default;
    // An ad watched to the end closes twice: with true when the reward is granted, then with false.
    virtual Platform::Connection OnRewardedVideoClosed(std::function<void(bool success)> handler) = 0;
    virtual Platform::Connection OnRewardedVideoShown(std::function<void()> handler) = 0;
};

}  // namespace Korvashane::Common::Ads::Mediation
