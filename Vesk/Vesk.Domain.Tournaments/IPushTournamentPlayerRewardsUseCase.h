#pragma once
// Sends the user's dirty reward groups; true when the cloud write completed, false when
// nothing was sent or it failed.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerRewardsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPushTournamentPlayerRewardsUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PushTournamentPlayerRewardsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
