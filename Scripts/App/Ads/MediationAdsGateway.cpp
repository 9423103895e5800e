/*
 * Passes the game's ad calls on to the mediation service, which Service() looks up anew for each
 * use. Event subscriptions go to the service's emitters, and the caller gets the connection back.
 * Test mode is the exception: its value lives in the preference store and is pushed to the service
 * when it changes.
 */
#include "Scripts/App/Ads/MediationAdsGateway.h"

#include "Common/Ads/MediationAdsService.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::App::Ads {

using Korvashane::Common::Ads::Mediation::AdType;
using Korvashane::Common::Ads::Mediation::MediationAdsService;

// The reference does not itself keep the service alive, so use it at once and do not store it.
MediationAdsService& MediationAdsGateway::Service() {
    auto service = MediationAdsService::Instance();
    if (!service)
        throw Platform::InvalidOperationException("The ads service has not been created.");
    // The service lives on a kept-across-loads object for the whole run.
    return *service;
}

// Subscribing already needs the service: the gateway keeps no handlers to attach later, so this
// and the other On... methods must run after the service is created.
Platform::Connection MediationAdsGateway::OnInterstitialAdOpen(std::function<void()> handler) {
    return Service().InterstitialAdEventsEmitter()->OnInterstitialVideoShown(std::move(handler));
}

Platform::Connection MediationAdsGateway::OnInterstitialAdClosed(std::function<void()> handler) {
    return Service().InterstitialAdEventsEmitter()->OnInterstitialVideoClosed(std::move(handler));
}

Platform::Connection MediationAdsGateway::OnRewardedAdOpen(std::function<void()> handler) {
    return Service().RewardedAdEventsEmitter()->OnRewardedVideoShown(std::move(handler));
}

// Events pass through unfiltered, so a handler sees both closings of an ad watched to the end, and
// must not take the second one, with false, for an abandoned ad.
Platform::Connection MediationAdsGateway::OnRewardedAdClosed(std::function<void(bool success)> handler) {
    return Service().RewardedAdEventsEmitter()->OnRewardedVideoClosed(std::move(handler));
}

Platform::Connection MediationAdsGateway::OnAdRevenueReceived(AdRevenueHandler handler) {
    return Service().OnAdRevenueReceived(std::move(handler));
}

Platform::Async::Task<> MediationAdsGateway::Initiailze() {
    co_await Service().Initialize();
}

// Answers from the preferences, so it works before the service exists.
bool MediationAdsGateway::IsTestModeEnabled() {
    return _adsSettings.IsAdTestModeEnabled();
}

// The preference is written before the service is reached. With no service yet, the new value is
// therefore already stored when the exception leaves this method.
void MediationAdsGateway::SetTestModeEnabled(bool modeEnabled) {
    _adsSettings.SetIsAdTestModeEnabled(modeEnabled);
    // Reading the value back gives the service what the store really holds; ad logging follows the
    // same value.
    bool stored = _adsSettings.IsAdTestModeEnabled();
    Service().SetTestModeEnabled(stored);
    Service().SetAdLoggingEnabled(stored);
}

bool MediationAdsGateway::ShowBanner(const std::string& placement) {
    // The flag takes the service's answer, so a banner that was not opened leaves it false.
    _isBannerVisible = Service().OpenBannerAd(placement);
    return _isBannerVisible;
}

void MediationAdsGateway::CloseBanner() {
    // Cleared first, so the flag is false even if the service call throws.
    _isBannerVisible = false;
    Service().HideBannerAd();
}

bool MediationAdsGateway::IsInterstitialAdAvailable(const std::string& placement) {
    // One service check covers both full-screen kinds, so the ad type has to go with the
    // placement.
    return Service().IsAdAvailable(AdType::Interstitial, placement);
}

bool MediationAdsGateway::ShowInterstitialAd(const std::string& placement) {
    return Service().OpenInterstitialAd(placement);
}

bool MediationAdsGateway::IsRewardedAdAvailable(const std::string& placement) {
    return Service().IsAdAvailable(AdType::Rewarded, placement);
}

bool MediationAdsGateway::ShowRewardedAd(const std::string& placement) {
    return Service().OpenRewardedAd(placement);
}

std::string MediationAdsGateway::GetSessionId() {
    return Service().InstanceId();
}

std::int64_t MediationAdsGateway::GetSessionUptime() {
    return Service().SessionUptime();
}

std::vector<Korvashane::Common::Ads::Mediation::ReceivedAdRevenue>
MediationAdsGateway::GetReceivedAdRevenue() {
    return Service().GetReceivedAdRevenue();
}

void MediationAdsGateway::ClearReceivedAdRevenue() {
    Service().ClearReceivedAdRevenue();
}

Analytics::AttributionAdRevenueMediationNetworkType
MediationAdsGateway::GetAttributionAdRevenueMediationNetworkType() {
    // A constant of this implementation, answered without the service.
    return Analytics::AttributionAdRevenueMediationNetworkType::Mediation;
}

}  // namespace Korvashane::Tessaline::App::Ads
