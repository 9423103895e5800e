#pragma once
// Reads the user's cloud profile and stores it locally; 0 also when there is none.
#include <cstdint>
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Users/PullUserGameProfileUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Users {

class IPullUserGameProfileUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, PullUserGameProfileUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Users
