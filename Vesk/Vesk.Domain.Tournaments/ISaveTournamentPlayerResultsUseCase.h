#pragma once
// Stores results made on this device as dirty rows for the next push; answers 0.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerResultsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class ISaveTournamentPlayerResultsUseCase
    : public Core::ICommand<std::int32_t, SaveTournamentPlayerResultsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
