#pragma once
// Copies one day document, the day result and its saved game, into the database.
// Constructed with the local transaction, the local days and game-saves stores, the remote days
// store and the day and game-save authenticators.
#include "Vesk/Vesk.Domain.DailyChallenges/DcDaysPull.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcDayResultUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PullDcDayResultUseCase final : public IPullDcDayResultUseCase, private DcDaysPull {
public:
    using DcDaysPull::DcDaysPull;

    Platform::Async::Task<std::int32_t> Execute(const PullDcDayResultUseCaseArgs& args) override;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
