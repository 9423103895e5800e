#pragma once
// One request to show one interstitial at one placement. While its ad is open the game's clock
// stands still; the close time it records is what the next interstitial request reads. The
// caller keeps the viewer and disposes it; a viewer disposed while its ad is open still starts
// the clock again and records the close.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Platform/Core/Signal.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Analytics/CustomAdEvent.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"

namespace Korvashane::Tessaline::Features::Game {

class InterstitialAdViewer : public Korvashane::Engine::Flow::IDisposable {
public:
    static constexpr float WatchInterstitialInterval = 35;
    static constexpr float WatchRewardedInterval = 45;

    InterstitialAdViewer(std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                         std::shared_ptr<App::Ads::IAdsGateway> adsGateway, std::string placement,
                         std::vector<App::Analytics::CustomAdEvent> customAdEvents);
    ~InterstitialAdViewer() override;
    InterstitialAdViewer(const InterstitialAdViewer&) = delete;
    InterstitialAdViewer& operator=(const InterstitialAdViewer&) = delete;

    // Whether an ad is being shown; the listener is called when it closes.
    bool WatchAd(std::function<void()> onWatchListener);
    bool IsDisposed() const { return _disposed; }
    void Dispose() override;

private:
    // What the gateway's handlers share with the viewer, so a handler that outlives the viewer
    // (its ad still open) closes it properly.
    struct State;
    static void OnInterstitialAdOpen(State& state);
    static void OnInterstitialAdClosed(const std::shared_ptr<State>& state);
    static void Unsubscribe(State& state);

    std::shared_ptr<App::Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<State> _state;
    bool _disposed = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
