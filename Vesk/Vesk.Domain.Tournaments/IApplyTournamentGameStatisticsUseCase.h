#pragma once
// Folds one game's statistics into a registered player's season statistics; answers 0.
#include <cstdint>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/ApplyTournamentGameStatisticsUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IApplyTournamentGameStatisticsUseCase
    : public Core::ICommand<std::int32_t, ApplyTournamentGameStatisticsUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
