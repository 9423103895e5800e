/*
 * Declares the database-backed reader of the rewards offered per leaderboard, a leaderboard being
 * the pair of game and game property within a tournament.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentRewardFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateToEntryValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

// Holds no cached rewards, so changes to the table show up in the next call.
class TournamentsRewardsRepository final : public ITournamentsRewardsRepository {
public:
    // Throws ArgumentNullException if any argument is null, which covers the state mappers too.
    TournamentsRewardsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<TournamentRewardFromCursorMapper> rewardFromCursorMapper,
        std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper,
        std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper);

    // The ids are matched together and are all strings, so keep to the order tournament, game,
    // property.
    std::vector<Core::Entities::TournamentReward> GetTournamentRewards(
        const std::string& tournamentId, const std::string& gameId,
        const std::string& gamePropertyId) override;

private:
    // Shared, and therefore kept alive by this repository.
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Owned here and lent to each Fetch call by reference.
    std::unique_ptr<TournamentRewardFromCursorMapper> _rewardFromCursorMapper;
    // Handed over by the module with the others; no operation needs them.
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> _resultStateToEntryValueMapper;
    // Still required to be non-null by the constructor.
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> _seasonStateToEntryValueMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
