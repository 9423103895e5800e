#pragma once
// Writes the local profile and result of a player to the cloud; true when the write completed.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class ICreateRemoteTournamentPlayerProfileUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, CreateRemoteTournamentPlayerProfileUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
