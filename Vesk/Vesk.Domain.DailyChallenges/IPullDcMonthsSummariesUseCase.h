#pragma once
// Copies every month document of the user into the database; 0 when done, a failure faults the task.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class IPullDcMonthsSummariesUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, Domain::UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
