#pragma once
// The rewarded-ad requests of one scene: each new request first disposes of the earlier ones,
// so a late answer of an old ad never pays for the new one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/App/ITessalineApplication.h"

namespace Korvashane::Tessaline::Features::Game {

class RewardedAdViewer;

class RewardedAdRequests {
public:
    RewardedAdRequests() = default;
    RewardedAdRequests(const RewardedAdRequests&) = delete;
    RewardedAdRequests& operator=(const RewardedAdRequests&) = delete;
    ~RewardedAdRequests();

    // Shows the placement's ad with the application's services; `onResult` hears whether the
    // reward was earned. When no ad is available the viewer says so and `onResult` never runs.
    void Show(const std::shared_ptr<App::ITessalineApplication>& app, const std::string& placement,
              std::function<void(bool)> onResult);
    void DisposeAll();

private:
    std::vector<std::shared_ptr<RewardedAdViewer>> _requests;
};

}  // namespace Korvashane::Tessaline::Features::Game
