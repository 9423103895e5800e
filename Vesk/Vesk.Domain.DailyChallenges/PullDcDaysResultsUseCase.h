#pragma once
// Copies the day documents of a range, its end included, into the database.
// Constructed with the local transaction, the local days and game-saves stores, the remote days
// store and the day and game-save authenticators.
#include "Vesk/Vesk.Domain.DailyChallenges/DcDaysPull.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcDaysResultsUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PullDcDaysResultsUseCase final : public IPullDcDaysResultsUseCase, private DcDaysPull {
public:
    using DcDaysPull::DcDaysPull;

    Platform::Async::Task<std::int32_t> Execute(const PullDcDaysResultsUseCaseArgs& args) override;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
