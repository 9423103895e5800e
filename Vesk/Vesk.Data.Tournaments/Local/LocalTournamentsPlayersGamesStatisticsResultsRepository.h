/*
 * Declares the read-only repository for single and ranked player results of a game property.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameResultFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentsPlayersGamesStatisticsResultsRepository final
    : public ILocalTournamentsPlayersGamesStatisticsResultsRepository {
public:
    LocalTournamentsPlayersGamesStatisticsResultsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<LocalTournamentPlayerGameResultFromCursorMapper> gameResultFromCursorMapper);

    // Gives nullopt when no row matches the user, tournament, season, game and property together.
    std::optional<LocalTournamentPlayerGameStatisticsResult> GetLocalTournamentPlayerGameStatisticsResult(
        const TournamentLeaderboardSettings& settings) override;
    // Sorted by property value in the requested direction, then cut to the limit; empty when no
    // player matches.
    std::vector<LocalTournamentPlayerGameStatisticsResult> GetLocalTournamentPlayersGameStatisticsResults(
        const TournamentLeaderboardResultSettings& settings) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Maps the rows of both queries, so they must select the same columns.
    std::unique_ptr<LocalTournamentPlayerGameResultFromCursorMapper> _gameResultFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
