#pragma once
// Copies a user's season results from the cloud; true when done.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerResultsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPullTournamentPlayerResultsUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PullTournamentPlayerResultsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
