#pragma once
// The game's only view of advertising. Every event subscription returns its connection:
// disconnecting it unsubscribes. Events are raised on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Ads/AdRevenueEventArgs.h"
#include "Common/Ads/ReceivedAdRevenue.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Signal.h"
#include "Scripts/App/Analytics/AttributionAdRevenueMediationNetworkType.h"

namespace Korvashane::Tessaline::App::Ads {

using AdRevenueHandler = std::function<void(
    const void* sender, const Korvashane::Common::Ads::Mediation::AdRevenueEventArgs& args)>;

class IAdsGateway {
public:
    virtual ~IAdsGateway() = default;

    virtual Platform::Connection OnInterstitialAdOpen(std::function<void()> handler) = 0;
    virtual Platform::Connection OnInterstitialAdClosed(std::function<void()> handler) = 0;
    virtual Platform::Connection OnRewardedAdOpen(std::function<void()> handler) = 0;
    // A rewarded ad watched to the end closes twice: first with true, then with false.
    virtual Platform::Connection OnRewardedAdClosed(std::function<void(bool success)> handler) = 0;
    virtual Platform::Connection OnAdRevenueReceived(AdRevenueHandler handler) = 0;

    // Seconds of real time since start at which the last ad of that kind closed; 0 when none closed.
    virtual float InterstitialAdWatchTime() const = 0;
    virtual void SetInterstitialAdWatchTime(float seconds) = 0;
    virtual float RewardedAdWatchTime() const = 0;
    virtual void SetRewardedAdWatchTime(float seconds) = 0;

    // Completes when the ads library has started (or failed to start); never faults.
    virtual Platform::Async::Task<> Initiailze() = 0;
    virtual bool IsTestModeEnabled() = 0;
    virtual void SetTestModeEnabled(bool modeEnabled) = 0;

    virtual bool ShowBanner(const std::string& placement) = 0;
    virtual void CloseBanner() = 0;
    virtual bool IsInterstitialAdAvailable(const std::string& placement) = 0;
    // True when an ad is being shown.
    virtual bool ShowInterstitialAd(const std::string& placement) = 0;
    virtual bool IsRewardedAdAvailable(const std::string& placement) = 0;
    virtual bool ShowRewardedAd(const std::string& placement) = 0;

    virtual std::string GetSessionId() = 0;
    // Milliseconds since the ads library started.
    virtual std::int64_t GetSessionUptime() = 0;
    virtual std::vector<Korvashane::Common::Ads::Mediation::ReceivedAdRevenue> GetReceivedAdRevenue() = 0;
    virtual void ClearReceivedAdRevenue() = 0;
    virtual Analytics::AttributionAdRevenueMediationNetworkType
    GetAttributionAdRevenueMediationNetworkType() = 0;
};

}  // namespace Korvashane::Tessaline::App::Ads
