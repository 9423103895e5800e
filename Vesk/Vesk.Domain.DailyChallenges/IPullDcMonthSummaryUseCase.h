#pragma once
// Copies one month document into the database; 0 when done, a failure faults the task.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcMonthSummaryUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class IPullDcMonthSummaryUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, PullDcMonthSummaryUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
