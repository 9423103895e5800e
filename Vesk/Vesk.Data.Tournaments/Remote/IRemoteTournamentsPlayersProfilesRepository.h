#pragma once
#include <optional>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/CreateOrUpdateRemoteTournamentPlayerProfileArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/GetRemoteTournamentPlayerProfileArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfile.h"
#include "Vesk/Vesk.Data.Tournaments/TournamentLeaderboardResultSettings.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentsPlayersProfilesRepository {
public:
    virtual ~IRemoteTournamentsPlayersProfilesRepository() = default;
    // The players of one group: of the season, joined at or after the group time, in join
    // order, at most the limit; each with the leaderboard's one statistic.
    virtual Platform::Async::Task<std::vector<RemoteTournamentPlayerProfile>>
    GetRemoteTournamentPlayersProfiles(const TournamentLeaderboardResultSettings& settings) = 0;
    virtual Platform::Async::Task<std::optional<RemoteTournamentPlayerProfile>>
    GetRemoteTournamentPlayerProfile(const GetRemoteTournamentPlayerProfileArgs& args) = 0;
    // The result document (when one is given) and the season player document in one cloud
    // transaction, both or neither: the entry is read from the server and the statistics
    // merged with what it holds (see SeasonEntryMerge.h), and the whole runs again when the
    // entry changed meanwhile.
    // Answers the statistics the entry holds once written. Every failure faults the task.
    virtual Platform::Async::Task<std::vector<Core::Entities::UserGameStatisticsItem>>
    CreateOrUpdateRemoteTournamentPlayerProfile(
        const CreateOrUpdateRemoteTournamentPlayerProfileArgs& args) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
