/*
 * Declares the gateway that forwards to the service and keeps little state of its own. The watch
 * times, the stored test mode and the attribution network type can be read without the service.
 * The other calls go through the private Service() and need it to exist, including
 * SetTestModeEnabled, which both stores and forwards.
 */
#pragma once
// The game's ads gateway: a thin facade over MediationAdsService::Instance(), reached at the
// moment of each call (the service is created after the gateway). A call made while there is
// no service throws InvalidOperationException.
#include "Scripts/App/Ads/AdsSettings.h"
#include "Scripts/App/Ads/IAdsGateway.h"

namespace Korvashane::Common::Ads::Mediation {
// The forward declaration is enough for the reference Service() returns, so users of this header
// do not pull in the service's own header.
class MediationAdsService;
}

namespace Korvashane::Tessaline::App::Ads {

class MediationAdsGateway : public IAdsGateway {
public:
    Platform::Connection OnInterstitialAdOpen(std::function<void()> handler) override;
    Platform::Connection OnInterstitialAdClosed(std::function<void()> handler) override;
    Platform::Connection OnRewardedAdOpen(std::function<void()> handler) override;
    Platform::Connection OnRewardedAdClosed(std::function<void(bool success)> handler) override;
    Platform::Connection OnAdRevenueReceived(AdRevenueHandler handler) override;

    // The watch times are plain stored values. This class does not update them when an ad closes;
    // the code that observes the closing has to call the setters. They start at 0, the interface's
    // value for no ad closed yet.
    float InterstitialAdWatchTime() const override { return InterstitialAdWatchTime_; }
    void SetInterstitialAdWatchTime(float seconds) override { InterstitialAdWatchTime_ = seconds; }
    float RewardedAdWatchTime() const override { return RewardedAdWatchTime_; }
    void SetRewardedAdWatchTime(float seconds) override { RewardedAdWatchTime_ = seconds; }

    Platform::Async::Task<> Initiailze() override;
    bool IsTestModeEnabled() override;
    void SetTestModeEnabled(bool modeEnabled) override;

    bool ShowBanner(const std::string& placement) override;
    void CloseBanner() override;
    bool IsInterstitialAdAvailable(const std::string& placement) override;
    bool ShowInterstitialAd(const std::string& placement) override;
    bool IsRewardedAdAvailable(const std::string& placement) override;
    bool ShowRewardedAd(const std::string& placement) override;

    std::string GetSessionId() override;
    std::int64_t GetSessionUptime() override;
    std::vector<Korvashane::Common::Ads::Mediation::ReceivedAdRevenue> GetReceivedAdRevenue() override;
    void ClearReceivedAdRevenue() override;
    Analytics::AttributionAdRevenueMediationNetworkType GetAttributionAdRevenueMediationNetworkType()
        override;

private:
    // Throws when there is no service, so callers need no null check.
    static Korvashane::Common::Ads::Mediation::MediationAdsService& Service();

    // Holds no cached value: each query goes to the preference store, so separate AdsSettings
    // objects agree.
    AdsSettings _adsSettings;
    bool _isBannerVisible = false;
    float InterstitialAdWatchTime_ = 0;
    float RewardedAdWatchTime_ = 0;
};

}  // namespace Korvashane::Tessaline::App::Ads
