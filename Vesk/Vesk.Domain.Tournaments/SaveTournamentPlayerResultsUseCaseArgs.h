#pragma once
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// EncryptWithToken false stores empty tokens: such rows never pass the token check and are
// never pushed.
struct SaveTournamentPlayerResultsUseCaseArgs {
    std::vector<Core::Entities::TournamentPlayerResult> TournamentPlayerResults;
    bool EncryptWithToken = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
