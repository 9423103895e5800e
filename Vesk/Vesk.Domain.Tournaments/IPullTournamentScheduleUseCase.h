#pragma once
// Copies a tournament's schedule from the cloud; true when a row was stored.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentScheduleUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPullTournamentScheduleUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PullTournamentScheduleUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
