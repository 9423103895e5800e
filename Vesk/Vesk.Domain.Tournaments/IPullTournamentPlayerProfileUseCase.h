#pragma once
// Copies one player's season document from the cloud; true when a profile was stored.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerProfileUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPullTournamentPlayerProfileUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PullTournamentPlayerProfileUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
