#pragma once
// Enters a user into a running season on this device; answers the local player profile.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerProfile.h"
#include "Vesk/Vesk.Domain.Tournaments/RegisterPlayerInTournamentUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IRegisterPlayerInTournamentUseCase
    : public Core::ICommand<Platform::Async::Task<Data::Tournaments::Local::LocalTournamentPlayerProfile>,
                            RegisterPlayerInTournamentUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
