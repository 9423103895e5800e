/*
 * Loads the list of months in two stages, local and then remote, and publishes each successful
 * result through _overview.
 */
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesModel.h"

#include "Engine/Scripts/Logging/KVLog.h"

namespace Korvashane::Tessaline::Features::Game {

void DailyChallengesModel::Initialize() {
    // Nothing awaits the task, so the shared pointer passed in keeps the model alive until both
    // stages end. The model must already be owned by one.
    LoadStages(shared_from_this()).Forget();
}

Platform::Async::Task<> DailyChallengesModel::LoadStages(std::shared_ptr<DailyChallengesModel> self) {
    co_await Load(self, Korvashane::Engine::Flow::LoadingMode::Local);
    co_await Load(self, Korvashane::Engine::Flow::LoadingMode::Remote);
}

Platform::Async::Task<> DailyChallengesModel::Load(std::shared_ptr<DailyChallengesModel> self,
                                                   Korvashane::Engine::Flow::LoadingMode mode) {
    try {
        auto months = co_await self->_dailyChallengesRepository->GetDailyChallengesOverview(mode);
        // Each load publishes a new const vector, so a reader still holding the previous list sees
        // no change in it.
        self->_overview->Set(
            std::make_shared<const std::vector<DailyChallengesMonthlySummary>>(std::move(months)));
    } catch (const std::exception& e) {
        Korvashane::Engine::Logging::KVLog::LogError(e);
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
