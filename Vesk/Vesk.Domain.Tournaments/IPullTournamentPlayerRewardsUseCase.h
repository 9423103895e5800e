#pragma once
// Copies a user's season rewards from the cloud; true when done.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerRewardsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPullTournamentPlayerRewardsUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PullTournamentPlayerRewardsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
