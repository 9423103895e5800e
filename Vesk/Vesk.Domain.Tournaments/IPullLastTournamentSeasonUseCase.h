#pragma once
// Copies a tournament's newest season and completes the older stored ones; true when a
// row was stored.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PullLastTournamentSeasonUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPullLastTournamentSeasonUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PullLastTournamentSeasonUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
