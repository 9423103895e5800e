/*
 * Reports the ways an interstitial show can turn out, shown, failed to show or closed, with a
 * separate subscription and connection for each of them.
 */
#pragma once
#include <functional>

#include "Platform/Core/Signal.h"

namespace Korvashane::Common::Ads::Mediation {

class IInterstitialAdEventsEmitter {
public:
    virtual ~IInterstitialAdEventsEmitter() = default;
    virtual Platform::Connection OnInterstitialVideoClosed(std::function<void()> handler) = 0;
    virtual Platform::Connection OnInterstitialVideoShowFailed(std::function<void()> handler) = 0;
    virtual Platform::Connection OnInterstitialVideoShown(std::function<void()> handler) = 0;
};

}  // namespace Korvashane::Common::Ads::Mediation
