/*
 * Shows a rewarded ad through the gateway and turns its open and close signals into analytics
 * events, a recorded close time and a call of the listener. WatchAd connects to both signals; the
 * connections end when the ad closes, when the show fails or when the viewer is disposed. After a
 * close the same viewer can be asked again, until it is disposed.
 */
#include "Scripts/Features/Game/Ads/RewardedAdViewer.h"

#include "Scripts/Features/Game/Ads/AdWatchClock.h"
#include "Scripts/Features/Game/Dialogs/ToastScene.h"

namespace Korvashane::Tessaline::Features::Game {

RewardedAdViewer::RewardedAdViewer(std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                                   std::shared_ptr<App::Ads::IAdsGateway> adsGateway, std::string placement)
    : _adsGateway(std::move(adsGateway)),
      _gameAnalyticsService(std::move(gameAnalyticsService)),
      _placement(std::move(placement)) {}

RewardedAdViewer::~RewardedAdViewer() { Dispose(); }

bool RewardedAdViewer::WatchAd(std::function<void(bool)> onWatchListener) {
    if (!_adsGateway->IsRewardedAdAvailable(_placement)) {
        ToastScene::OpenScene(UnableToShowAdMessage);
        return false;
    }
    if (_disposed) return false;
    // Connected before the show, so an open reported during that call is heard. The flag keeps a
    // repeated WatchAd from connecting twice.
    if (!_hasAdsSubscription) {
        _hasAdsSubscription = true;
        _openConnection = _adsGateway->OnRewardedAdOpen([this] { OnRewardedAdOpen(); });
        _closeConnection = _adsGateway->OnRewardedAdClosed([this](bool success) { OnRewardedAdClosed(success); });
    }
    _onWatchListener = std::move(onWatchListener);
    const bool shown = _adsGateway->ShowRewardedAd(_placement);
    // A viewer whose ad never came up must not take the close of another scene's ad.
    if (!shown) Unsubscribe();
    return shown;
}

void RewardedAdViewer::OnRewardedAdOpen() {
    if (!_disposed) _gameAnalyticsService->TrackRewardedAdOpen(_placement);
}

void RewardedAdViewer::OnRewardedAdClosed(bool success) {
    // Recorded whether or not the reward was earned, and ahead of the disposed check.
    _adsGateway->SetRewardedAdWatchTime(AdWatchClock::Now());
    Unsubscribe();
    if (_disposed) return;
    _gameAnalyticsService->TrackRewardedAdClose(_placement, success);
    // Last: the listener may dispose of this viewer.
    if (auto listener = _onWatchListener) listener(success);
}

void RewardedAdViewer::Unsubscribe() {
    _openConnection.Disconnect();
    _closeConnection.Disconnect();
    _hasAdsSubscription = false;
}

void RewardedAdViewer::Dispose() {
    if (_disposed) return;
    Unsubscribe();
    // OnRewardedAdClosed runs a copy of the listener, so clearing it from inside that call does
    // not destroy the function being run.
    _onWatchListener = nullptr;
    _disposed = true;
}

}  // namespace Korvashane::Tessaline::Features::Game
