/*
 * Stands in for the ads gateway in tests of code that shows ads. A request is written to one list
 * and answered from a public switch, but it raises no event: the test itself calls the Open and
 * Close helpers, which emit to the handlers connected through the On methods. A test can therefore
 * look at the state between request, opening and closing. Requests are kept in call order across
 * banners, interstitials and rewarded ads.
 */
#pragma once
// An ads gateway in memory: switches for whether ads are available and shown, every request
// written down, and Open/Close helpers that raise the gateway's events as the ads library does.
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Signal.h"
#include "Scripts/App/Ads/IAdsGateway.h"

namespace TestSupport {

class FakeAdsGateway : public Korvashane::Tessaline::App::Ads::IAdsGateway {
public:
    using AdRevenueHandler = Korvashane::Tessaline::App::Ads::AdRevenueHandler;

    // Answers both the availability question and the show request, so the two cannot disagree
    // unless the test flips the switch between them.
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    bool bannerAnswer = true;
    bool testMode = false;
    // "banner <placement>", "close banner", "inter <placement>", "rewarded <placement>".
    std::vector<std::string> requests;

    // Copies the requests that begin with the prefix, in call order. Searching back from position
    // 0 can match only at the start, so "banner" finds "banner game" but not "close banner"; an
    // empty prefix matches every request.
    std::vector<std::string> Requests(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& r : requests)
            if (r.rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }

    // Viewers still subscribed hold the gateway through their handlers: tests let go here.
    void DisconnectAll() {
        // After this the Open and Close helpers reach nobody until a handler is connected again.
        _interstitialOpen.DisconnectAll();
        _interstitialClosed.DisconnectAll();
        _rewardedOpen.DisconnectAll();
        _rewardedClosed.DisconnectAll();
        _revenue.DisconnectAll();
    }

    // What the library raises when the ad on screen opens and closes.
    void OpenInterstitial() { _interstitialOpen.Emit(); }
    void CloseInterstitial() { _interstitialClosed.Emit(); }
    void OpenRewarded() { _rewardedOpen.Emit(); }
    // The flag goes unchanged to the handlers, so a test can close a rewarded ad with or without
    // success whatever rewardedAvailable says.
    void CloseRewarded(bool success) { _rewardedClosed.Emit(success); }

    // The handler is held by the signal, along with whatever it captured; the returned connection
    // refers to that one subscription.
    Platform::Connection OnInterstitialAdOpen(std::function<void()> handler) override {
        return _interstitialOpen.Connect(std::move(handler));
    }
    Platform::Connection OnInterstitialAdClosed(std::function<void()> handler) override {
        return _interstitialClosed.Connect(std::move(handler));
    }
    Platform::Connection OnRewardedAdOpen(std::function<void()> handler) override {
        return _rewardedOpen.Connect(std::move(handler));
    }
    Platform::Connection OnRewardedAdClosed(std::function<void(bool)> handler) override {
        return _rewardedClosed.Connect(std::move(handler));
    }
    Platform::Connection OnAdRevenueReceived(AdRevenueHandler handler) override {
        return _revenue.Connect(std::move(handler));
    }

    float InterstitialAdWatchTime() const override { return _interstitialWatchTime; }
    // Only stored: opening or closing an ad here does not change the watch time, so a reader sees
    // what was last set, or 0.
    void SetInterstitialAdWatchTime(float seconds) override { _interstitialWatchTime = seconds; }
    float RewardedAdWatchTime() const override { return _rewardedWatchTime; }
    void SetRewardedAdWatchTime(float seconds) override { _rewardedWatchTime = seconds; }

    // A coroutine with no work and nothing to wait for, so start-up neither fails nor hangs.
    Platform::Async::Task<> Initiailze() override { co_return; }
    bool IsTestModeEnabled() override { return testMode; }
    void SetTestModeEnabled(bool modeEnabled) override { testMode = modeEnabled; }

    bool ShowBanner(const std::string& placement) override {
        // Written down before the answer is given, so a refused banner still appears in the list.
        requests.push_back("banner " + placement);
        return bannerAnswer;
    }
    void CloseBanner() override { requests.push_back("close banner"); }
    bool IsInterstitialAdAvailable(const std::string&) override { return interstitialAvailable; }
    bool ShowInterstitialAd(const std::string& placement) override {
        // Recorded even when the answer is false, so an entry proves that the ad was asked for,
        // not that it was shown. No open event follows until the test calls OpenInterstitial.
        requests.push_back("inter " + placement);
        return interstitialAvailable;
    }
    bool IsRewardedAdAvailable(const std::string&) override { return rewardedAvailable; }
    bool ShowRewardedAd(const std::string& placement) override {
        // As with interstitials, the events are left to the test: OpenRewarded, then CloseRewarded
        // with the outcome.
        requests.push_back("rewarded " + placement);
        return rewardedAvailable;
    }

    std::string GetSessionId() override { return "session"; }
    std::int64_t GetSessionUptime() override { return 0; }
    // Always empty, so there is nothing for ClearReceivedAdRevenue to drop.
    std::vector<Korvashane::Common::Ads::Mediation::ReceivedAdRevenue> GetReceivedAdRevenue() override { return {}; }
    void ClearReceivedAdRevenue() override {}
    Korvashane::Tessaline::App::Analytics::AttributionAdRevenueMediationNetworkType
    GetAttributionAdRevenueMediationNetworkType() override {
        return static_cast<Korvashane::Tessaline::App::Analytics::AttributionAdRevenueMediationNetworkType>(1);
    }

private:
    Platform::Signal<> _interstitialOpen;
    Platform::Signal<> _interstitialClosed;
    Platform::Signal<> _rewardedOpen;
    Platform::Signal<bool> _rewardedClosed;
    Platform::Signal<const void*, const Korvashane::Common::Ads::Mediation::AdRevenueEventArgs&> _revenue;
    float _interstitialWatchTime = 0;
    float _rewardedWatchTime = 0;
};

}  // namespace TestSupport
