/*
 * Keeps at most one rewarded-ad viewer in its list: Show disposes of the earlier ones before it
 * builds and starts the next.
 */
#include "Scripts/Features/Game/Rewards/RewardedAdRequests.h"

#include "Platform/Core/Log.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"
#include "Scripts/Features/Game/Ads/RewardedAdViewer.h"

namespace Korvashane::Tessaline::Features::Game {

RewardedAdRequests::~RewardedAdRequests() {
    DisposeAll();
}

void RewardedAdRequests::DisposeAll() {
    for (auto& request : _requests)
        request->Dispose();
    _requests.clear();
}

void RewardedAdRequests::Show(const std::shared_ptr<App::ITessalineApplication>& app, const std::string& placement,
                              std::function<void(bool)> onResult) {
    DisposeAll();
    auto ads = app ? app->GetAdsGateway() : nullptr;
    // The earlier requests are already gone by now, and onResult is dropped without being called.
    if (!ads) {
        Platform::Log::Warning("No ads gateway: the rewarded ad '" + placement + "' cannot be shown");
        return;
    }
    auto viewer = std::make_shared<RewardedAdViewer>(app->GetGameAnalyticsService(), ads, placement);
    // The list keeps the viewer alive after Show returns, and DisposeAll reaches it there.
    _requests.push_back(viewer);
    viewer->WatchAd(std::move(onResult));
}

}  // namespace Korvashane::Tessaline::Features::Game
