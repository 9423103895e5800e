#pragma once
// Copies one season from the cloud; true when a row was stored.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentSeasonUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPullTournamentSeasonUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PullTournamentSeasonUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
