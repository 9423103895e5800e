#pragma once
// The local write of a pulled profile: user row, player row and statistics in one
// (nestable) transaction. Answers 0.
#include <cstdint>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveRemoteTournamentPlayerProfileUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class ISaveRemoteTournamentPlayerProfileUseCase
    : public Core::ICommand<std::int32_t, SaveRemoteTournamentPlayerProfileUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
