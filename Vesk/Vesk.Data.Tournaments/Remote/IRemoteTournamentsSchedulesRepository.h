/*
 * Declares the asynchronous lookup of one tournament's schedule by tournament id, so that callers
 * depend on this interface and not on how the document is fetched.
 */
#pragma once
#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentSchedule.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentsSchedulesRepository {
public:
    virtual ~IRemoteTournamentsSchedulesRepository() = default;
    // None when the tournament has no schedule document.
    virtual Platform::Async::Task<std::optional<RemoteTournamentSchedule>> GetRemoteTournamentSchedule(
        const std::string& tournamentId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
