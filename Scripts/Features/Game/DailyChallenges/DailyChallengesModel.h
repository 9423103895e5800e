#pragma once
// The list of months of the daily-challenge dialog. A failed load is logged and dropped; the
// load with the cloud still runs after a failed local one.
#include <memory>

#include "Engine/Scripts/Flow/BehaviorProperty.h"
#include "Platform/Async/Task.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesModel.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesRepository.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengesModel : public IDailyChallengesModel,
                             public std::enable_shared_from_this<DailyChallengesModel> {
public:
    explicit DailyChallengesModel(std::shared_ptr<IDailyChallengesRepository> dailyChallengesRepository)
        : _dailyChallengesRepository(std::move(dailyChallengesRepository)),
          _overview(std::make_shared<Korvashane::Engine::Flow::BehaviorProperty<DailyChallengesOverview>>(
              nullptr)) {}

    std::shared_ptr<Korvashane::Engine::Flow::IProperty<DailyChallengesOverview>> Overview() override {
        return _overview;
    }
    void Initialize() override;

private:
    static Platform::Async::Task<> LoadStages(std::shared_ptr<DailyChallengesModel> self);
    static Platform::Async::Task<> Load(std::shared_ptr<DailyChallengesModel> self,
                                        Korvashane::Engine::Flow::LoadingMode mode);

    std::shared_ptr<IDailyChallengesRepository> _dailyChallengesRepository;
    std::shared_ptr<Korvashane::Engine::Flow::BehaviorProperty<DailyChallengesOverview>> _overview;
};

}  // namespace Korvashane::Tessaline::Features::Game
