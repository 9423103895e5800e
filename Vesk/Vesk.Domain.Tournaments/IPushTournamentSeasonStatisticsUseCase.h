#pragma once
// Sends the player's dirty statistics of a season; true when written or nothing to send,
// false when it failed.
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentSeasonStatisticsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IPushTournamentSeasonStatisticsUseCase
    : public Core::ICommand<Platform::Async::Task<bool>, PushTournamentSeasonStatisticsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
