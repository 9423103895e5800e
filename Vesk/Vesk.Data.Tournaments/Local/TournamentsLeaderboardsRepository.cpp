#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsLeaderboardsRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentsLeaderboardsRepository::TournamentsLeaderboardsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<TournamentLeaderboardFromCursorMapper> leaderboardFromCursorMapper,
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper,
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper)
    : _database(std::move(database)),
      _leaderboardFromCursorMapper(std::move(leaderboardFromCursorMapper)),
      _resultStateToEntryValueMapper(std::move(resultStateToEntryValueMapper)),
      _seasonStateToEntryValueMapper(std::move(seasonStateToEntryValueMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_leaderboardFromCursorMapper)
        throw Platform::ArgumentNullException("leaderboardFromCursorMapper");
    if (!_resultStateToEntryValueMapper)
        throw Platform::ArgumentNullException("resultStateToEntryValueMapper");
    if (!_seasonStateToEntryValueMapper)
        throw Platform::ArgumentNullException("seasonStateToEntryValueMapper");
}

std::optional<Core::Entities::TournamentLeaderboard>
TournamentsLeaderboardsRepository::GetTournamentLeaderboard(const std::string& tournamentId,
                                                            const std::string& gameId,
                                                            const std::string& gamePropertyId) {
    auto rows = _database->Fetch(
        "SELECT * FROM TOURNAMENTS_LEADERBOARDS WHERE TOURNAMENT_ID = ? AND GAME_ID = ? AND GAME_PROPERTY_ID "
        "= ?;",
        *_leaderboardFromCursorMapper, tournamentId, gameId, gamePropertyId);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
