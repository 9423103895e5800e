/*
 * Names the user, tournament and season of one profile read, with the games and game properties
 * that go with it.
 */
#pragma once
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/GameProperty.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct GetRemoteTournamentPlayerProfileArgs {
    std::string UserId;
    std::string TournamentId;
    std::string SeasonId;
    std::vector<std::string> Games;
    std::vector<Core::Entities::GameProperty> GameProperties;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
