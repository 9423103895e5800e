#pragma once
// Stores rewards given on this device as dirty rows for the next push; answers 0.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerRewardsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class ISaveTournamentPlayerRewardsUseCase
    : public Core::ICommand<std::int32_t, SaveTournamentPlayerRewardsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
