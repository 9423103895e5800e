#pragma once
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/IProperty.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesMonthlySummary.h"

namespace Korvashane::Tessaline::Features::Game {

// None until the first list arrived.
using DailyChallengesOverview = std::shared_ptr<const std::vector<DailyChallengesMonthlySummary>>;

class IDailyChallengesModel {
public:
    virtual ~IDailyChallengesModel() = default;
    virtual std::shared_ptr<Korvashane::Engine::Flow::IProperty<DailyChallengesOverview>> Overview() = 0;
    // Loads the months, local then with the cloud; returns at once.
    virtual void Initialize() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
