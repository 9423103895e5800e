#pragma once
// One month of the album: the month shown, its calendar days with their results, its
// summary, and the start of a day's game.
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/IProperty.h"
#include "Engine/Scripts/Flow/ISource.h"
#include "Engine/Scripts/Flow/Optional.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDay.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesMonthlySummary.h"
#include "Scripts/Features/Game/DailyChallenges/StartDailyChallengeGameEventArgs.h"

namespace Korvashane::Tessaline::Features::Game {

// The one list of days a model edits in place for its whole life.
using DailyChallengeDays = std::shared_ptr<std::vector<DailyChallengeDay>>;

template <typename TDCGameProperties>
class IDailyChallengesMonthModel {
public:
    using MonthValue = Korvashane::Engine::Flow::Optional<DailyChallengeDates::Date>;
    using SummaryValue = Korvashane::Engine::Flow::Optional<DailyChallengesMonthlySummary>;
    using StartGameArgs = StartDailyChallengeGameEventArgs<TDCGameProperties>;

    virtual ~IDailyChallengesMonthModel() = default;

    virtual std::shared_ptr<Korvashane::Engine::Flow::IProperty<MonthValue>> Month() = 0;
    virtual std::shared_ptr<Korvashane::Engine::Flow::IProperty<SummaryValue>> Summary() = 0;
    virtual std::shared_ptr<Korvashane::Engine::Flow::IProperty<DailyChallengeDays>> Days() = 0;
    virtual std::shared_ptr<Korvashane::Engine::Flow::ISource<StartGameArgs>> OnStartGameSuccess() = 0;
    // Sets the month and rebuilds its days; loads nothing.
    virtual void Initialize(DailyChallengeDates::Date month) = 0;
    // Local, then with the cloud; returns at once.
    virtual void LoadData() = 0;
    virtual void StartGame(DailyChallengeDates::Date day) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
