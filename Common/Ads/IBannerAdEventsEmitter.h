/*
 * Lets subscribers learn when a banner is shown or closed; each call returns the connection that
 * stands for that subscription.
 */
#pragma once
#include <functional>

#include "Platform/Core/Signal.h"

namespace Korvashane::Common::Ads::Mediation {

class IBannerAdEventsEmitter {
public:
    virtual ~IBannerAdEventsEmitter() = default;
    virtual Platform::Connection OnBannerShown(std::function<void()> handler) = 0;
    virtual Platform::Connection OnBannerClosed(std::function<void()> handler) = 0;
};

}  // namespace Korvashane::Common::Ads::Mediation
