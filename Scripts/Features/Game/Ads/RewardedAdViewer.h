#pragma once
// One request to show one rewarded ad at one placement; the listener learns whether the
// reward was earned. An ad that is not loaded shows the toast and never calls the listener.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Platform/Core/Signal.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"

namespace Korvashane::Tessaline::Features::Game {

class RewardedAdViewer : public Korvashane::Engine::Flow::IDisposable {
public:
    static constexpr const char* UnableToShowAdMessage = "Unable to show ad.\nPlease check your internet connection.";

    RewardedAdViewer(std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                     std::shared_ptr<App::Ads::IAdsGateway> adsGateway, std::string placement);
    ~RewardedAdViewer() override;
    RewardedAdViewer(const RewardedAdViewer&) = delete;
    RewardedAdViewer& operator=(const RewardedAdViewer&) = delete;

    // Whether an ad is being shown.
    bool WatchAd(std::function<void(bool)> onWatchListener);
    bool IsDisposed() const { return _disposed; }
    void Dispose() override;

private:
    void OnRewardedAdOpen();
    void OnRewardedAdClosed(bool success);
    void Unsubscribe();

    std::shared_ptr<App::Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<App::Analytics::IGameAnalyticsService> _gameAnalyticsService;
    std::string _placement;
    bool _hasAdsSubscription = false;
    bool _disposed = false;
    std::function<void(bool)> _onWatchListener;
    Platform::Connection _openConnection;
    Platform::Connection _closeConnection;
};

}  // namespace Korvashane::Tessaline::Features::Game
