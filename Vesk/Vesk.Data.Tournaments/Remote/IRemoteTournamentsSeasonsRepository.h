#pragma once
#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentSeason.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentsSeasonsRepository {
public:
    virtual ~IRemoteTournamentsSeasonsRepository() = default;
    virtual Platform::Async::Task<std::optional<RemoteTournamentSeason>> GetRemoteTournamentSeason(
        const std::string& seasonId) = 0;
    // The newer of the tournament's two highest-indexed seasons whose state is not None.
    virtual Platform::Async::Task<std::optional<RemoteTournamentSeason>> GetLastRemoteTournamentSeason(
        const std::string& tournamentId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
