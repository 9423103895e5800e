#pragma once
// Copies a range of days' cloud documents into the database; 0 when done, a failure faults the task.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcDaysResultsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class IPullDcDaysResultsUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, PullDcDaysResultsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
