/*
 * Builds a tournament player's profile from two reads: the player row from the database, then the
 * game statistics from the statistics repository. The player row decides whether there is a
 * profile at all.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersProfilesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsPlayersQueries.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentsPlayersProfilesRepository::LocalTournamentsPlayersProfilesRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<ILocalTournamentsPlayersGamesStatisticsRepository> statisticsRepository,
    std::unique_ptr<LocalTournamentPlayerFromCursorMapper> playerFromCursorMapper)
    : _database(std::move(database)),
      _statisticsRepository(std::move(statisticsRepository)),
      _playerFromCursorMapper(std::move(playerFromCursorMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_statisticsRepository)
        throw Platform::ArgumentNullException("statisticsRepository");
    if (!_playerFromCursorMapper)
        throw Platform::ArgumentNullException("playerFromCursorMapper");
}

std::optional<LocalTournamentPlayerProfile>
LocalTournamentsPlayersProfilesRepository::GetLocalTournamentPlayerProfile(const std::string& tournamentId,
                                                                           const std::string& seasonId,
                                                                           const std::string& userId) {
    // Bound as user, tournament, season, unlike this method's own parameter order; all three are
    // strings, so the compiler would not catch a swap.
    auto players = _database->Fetch(TournamentsPlayersQueries::GetSelectTournamentPlayerQuery(),
                                    *_playerFromCursorMapper, userId, tournamentId, seasonId);
    // Without a player row the statistics are not read, even if some are stored.
    if (players.empty())
        return std::nullopt;
    // A player without statistics still gets a profile, with an empty list. The pointer is to
    // const, so the list cannot be altered through it.
    auto statistics = std::make_shared<const LocalTournamentPlayerProfile::Statistics>(
        _statisticsRepository->Get(userId, tournamentId, seasonId));
    return LocalTournamentPlayerProfile(std::move(players.front()), std::move(statistics));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
