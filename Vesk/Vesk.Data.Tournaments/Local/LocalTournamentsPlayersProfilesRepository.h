/*
 * Declares the repository that combines a player's row and game statistics into one profile.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentsPlayersProfilesRepository final : public ILocalTournamentsPlayersProfilesRepository {
public:
    LocalTournamentsPlayersProfilesRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<ILocalTournamentsPlayersGamesStatisticsRepository> statisticsRepository,
        std::unique_ptr<LocalTournamentPlayerFromCursorMapper> playerFromCursorMapper);

    // Gives nullopt when the player has no row for that season. The user id comes last here but
    // first in the Get of the statistics repository.
    std::optional<LocalTournamentPlayerProfile> GetLocalTournamentPlayerProfile(
        const std::string& tournamentId, const std::string& seasonId, const std::string& userId) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Sole source of the statistics part; this class runs no statistics query of its own and asks
    // for them only after finding the player.
    std::shared_ptr<ILocalTournamentsPlayersGamesStatisticsRepository> _statisticsRepository;
    std::unique_ptr<LocalTournamentPlayerFromCursorMapper> _playerFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
