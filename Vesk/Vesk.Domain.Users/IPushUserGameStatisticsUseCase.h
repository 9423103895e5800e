#pragma once
// Sends the user's dirty, authentic statistics to the cloud; 0 when done, -1 on failure.
#include <cstdint>
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain::Users {

class IPushUserGameStatisticsUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, Domain::UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain::Users
