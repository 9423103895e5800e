#pragma once
// Copies one day's cloud document into the database; 0 when done, a failure faults the task.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcDayResultUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class IPullDcDayResultUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, PullDcDayResultUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
