#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsLeaderboardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentLeaderboardFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateToEntryValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentsLeaderboardsRepository final : public ITournamentsLeaderboardsRepository {
public:
    TournamentsLeaderboardsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<TournamentLeaderboardFromCursorMapper> leaderboardFromCursorMapper,
        std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper,
        std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper);

    std::optional<Core::Entities::TournamentLeaderboard> GetTournamentLeaderboard(
        const std::string& tournamentId, const std::string& gameId,
        const std::string& gamePropertyId) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<TournamentLeaderboardFromCursorMapper> _leaderboardFromCursorMapper;
    // Handed over by the module with the others; no operation needs them.
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> _resultStateToEntryValueMapper;
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> _seasonStateToEntryValueMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
