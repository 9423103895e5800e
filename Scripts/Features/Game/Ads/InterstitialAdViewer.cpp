#include "Scripts/Features/Game/Ads/InterstitialAdViewer.h"

#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Ads/AdWatchClock.h"

namespace Korvashane::Tessaline::Features::Game {

struct InterstitialAdViewer::State {
    // Weak: the gateway's own handlers hold this state, and it must not hold the gateway back.
    std::weak_ptr<App::Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<App::Analytics::IGameAnalyticsService> _gameAnalyticsService;
    std::vector<App::Analytics::CustomAdEvent> _customAdEvents;
    std::string _placement;
    bool _hasAdsSubscription = false;
    bool _disposed = false;
    // Shown and not yet closed.
    bool _adShown = false;
    std::function<void()> _onWatchListener;
    Platform::Connection _openConnection;
    Platform::Connection _closeConnection;
};

InterstitialAdViewer::InterstitialAdViewer(std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                                           std::shared_ptr<App::Ads::IAdsGateway> adsGateway, std::string placement,
                                           std::vector<App::Analytics::CustomAdEvent> customAdEvents)
    : _adsGateway(std::move(adsGateway)), _state(std::make_shared<State>()) {
    _state->_adsGateway = _adsGateway;
    _state->_gameAnalyticsService = std::move(gameAnalyticsService);
    _state->_customAdEvents = std::move(customAdEvents);
    _state->_placement = std::move(placement);
}

// A viewer dropped without Dispose leaves its handlers on the gateway until its ad closes.
InterstitialAdViewer::~InterstitialAdViewer() { Dispose(); }

bool InterstitialAdViewer::WatchAd(std::function<void()> onWatchListener) {
    auto& s = *_state;
    const bool interstitialOk =
        AdWatchClock::IntervalPassed(_adsGateway->InterstitialAdWatchTime(), WatchInterstitialInterval);
    const bool rewardedOk = AdWatchClock::IntervalPassed(_adsGateway->RewardedAdWatchTime(), WatchRewardedInterval);
    if (s._disposed) return false;
    if (!s._hasAdsSubscription) {
        s._hasAdsSubscription = true;
        // The handlers hold the state, not the viewer: a disposed viewer's open ad still
        // has to start the game's clock again when it closes.
        s._openConnection = _adsGateway->OnInterstitialAdOpen([state = _state.get()] { OnInterstitialAdOpen(*state); });
        s._closeConnection = _adsGateway->OnInterstitialAdClosed([state = _state] { OnInterstitialAdClosed(state); });
    }
    s._onWatchListener = std::move(onWatchListener);
    if (!interstitialOk || !rewardedOk) return false;
    const bool shown = _adsGateway->ShowInterstitialAd(s._placement);
    s._adShown = s._adShown || shown;
    return shown;
}

void InterstitialAdViewer::OnInterstitialAdOpen(State& s) {
    if (!s._disposed) {
        s._gameAnalyticsService->TrackInterstitialAdOpen(s._placement);
        for (const auto& e : s._customAdEvents)
            s._gameAnalyticsService->TrackCustomAdEventIfValid(e.OnAdOpenEvent(), e.IsCumulative());
    }
    Platform::Time::SetTimeScale(0);
}

void InterstitialAdViewer::OnInterstitialAdClosed(const std::shared_ptr<State>& state) {
    // Keeps the state alive while this handler, which holds it, is disconnected below.
    const auto keep = state;
    auto& s = *keep;
    if (auto gateway = s._adsGateway.lock()) gateway->SetInterstitialAdWatchTime(AdWatchClock::Now());
    Platform::Time::SetTimeScale(1);
    s._adShown = false;
    Unsubscribe(s);
    if (s._disposed) return;
    s._gameAnalyticsService->TrackInterstitialAdClose(s._placement);
    for (const auto& e : s._customAdEvents)
        s._gameAnalyticsService->TrackCustomAdEventIfValid(e.OnAdCloseEvent(), e.IsCumulative());
    if (auto listener = s._onWatchListener) listener();
}

void InterstitialAdViewer::Unsubscribe(State& s) {
    s._openConnection.Disconnect();
    s._closeConnection.Disconnect();
    s._hasAdsSubscription = false;
}

void InterstitialAdViewer::Dispose() {
    if (_disposed) return;
    _disposed = true;
    auto& s = *_state;
    s._disposed = true;
    s._onWatchListener = nullptr;
    // While its ad is up the handlers stay (the close handler holds the state), so the clock
    // stops and starts again whatever happens to the scene that asked for the ad.
    if (!s._adShown) Unsubscribe(s);
}

}  // namespace Korvashane::Tessaline::Features::Game
