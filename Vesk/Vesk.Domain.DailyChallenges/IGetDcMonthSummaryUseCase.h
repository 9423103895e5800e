#pragma once
// One month's summary; a month never played answers its empty summary.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthSummaryUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class IGetDcMonthSummaryUseCase : public Core::ICommand<Platform::Async::Task<Core::Entities::DcMonthSummary>,
                                                        GetDcMonthSummaryUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
