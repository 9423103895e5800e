#pragma once
// Fills a season on this device with made-up players; true when all were added.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/AddTestPlayersToTournamentUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IAddTestPlayersToTournamentUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, AddTestPlayersToTournamentUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
