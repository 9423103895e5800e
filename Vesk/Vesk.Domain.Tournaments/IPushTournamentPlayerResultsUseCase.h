#pragma once
// Sends the user's dirty, authentic results; true when the cloud write completed, false
// when nothing was sent or it failed.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerResultsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPushTournamentPlayerResultsUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PushTournamentPlayerResultsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
