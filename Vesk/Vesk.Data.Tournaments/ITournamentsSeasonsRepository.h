#pragma once
// The TOURNAMENTS_SEASONS rows, copies of the published seasons. The batch writes run in one
// transaction: a season the database refuses (its tournament is not stored) is skipped, an
// error (a season in state None) rolls the whole batch back and is raised as an
// AggregateException holding it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentSeason.h"

namespace Korvashane::Vesk::Data::Tournaments {

class ITournamentsSeasonsRepository {
public:
    virtual ~ITournamentsSeasonsRepository() = default;
    // Inserts each season or replaces all of its columns.
    virtual void AddOrUpdate(const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons) = 0;
    // Inserts each season unless its id is stored.
    virtual void AddOrIgnore(const std::vector<Core::Entities::TournamentSeason>& tournamentSeasons) = 0;
    // Every season of the tournament with a smaller index that is not completed becomes completed.
    virtual void CompleteAllSeasonsInTournament(const std::string& tournamentId,
                                                std::int32_t seasonIndex) = 0;
    virtual std::optional<Core::Entities::TournamentSeason> GetTournamentSeason(
        const std::string& seasonId) = 0;
    virtual bool Contains(const std::string& seasonId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
