/*
 * Declares the database-backed reader of a player's season rewards, which pairs a shared database
 * with a cursor mapper of its own.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsPlayersResultRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultRewardFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentsPlayersResultRewardsRepository final : public ITournamentsPlayersResultRewardsRepository {
public:
    // Takes over both mappers and shares the database; throws ArgumentNullException if any of the
    // three is null.
    TournamentsPlayersResultRewardsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<TournamentPlayerResultRewardFromCursorMapper> resultRewardFromCursorMapper,
        std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper);

    // All three ids must match. They are all strings, so the compiler won't notice if two are
    // swapped.
    std::vector<Core::Entities::TournamentPlayerResultReward> GetTournamentPlayerResultRewards(
        const std::string& userId, const std::string& tournamentId, const std::string& seasonId) override;

private:
    // Shared, so the database lives at least as long as this repository.
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Passed to Fetch by reference, so it must stay non-null for the repository's whole life.
    std::unique_ptr<TournamentPlayerResultRewardFromCursorMapper> _resultRewardFromCursorMapper;
    // Handed over by the module with the others; no operation needs it.
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> _resultStateToEntryValueMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
