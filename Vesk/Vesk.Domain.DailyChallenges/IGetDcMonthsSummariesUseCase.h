#pragma once
// The calendar: one summary per calendar month, from January of the first recorded year to the later of
// today's month and the last stored month.
#include <cstdint>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthsSummariesUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class IGetDcMonthsSummariesUseCase
    : public Core::ICommand<Platform::Async::Task<std::vector<Core::Entities::DcMonthSummary>>,
                            GetDcMonthsSummariesUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
