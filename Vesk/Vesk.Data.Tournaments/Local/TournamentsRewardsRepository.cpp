/*
 * Lists the rewards a tournament offers on one leaderboard, which is picked by game and game
 * property. The query reads the reward rows by place range, adds the catalog item or currency each
 * one refers to, and leaves the conversion of rows to the cursor mapper. It deals with what can be
 * won; what a player did win is read by TournamentsPlayersResultRewardsRepository.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsRewardsRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentsRewardsRepository::TournamentsRewardsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<TournamentRewardFromCursorMapper> rewardFromCursorMapper,
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper,
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper)
    : _database(std::move(database)),
      _rewardFromCursorMapper(std::move(rewardFromCursorMapper)),
      _resultStateToEntryValueMapper(std::move(resultStateToEntryValueMapper)),
      _seasonStateToEntryValueMapper(std::move(seasonStateToEntryValueMapper)) {
    // Each check names its own argument, so the exception tells which dependency was missing. The
    // members are tested since the parameters have been moved from.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_rewardFromCursorMapper)
        throw Platform::ArgumentNullException("rewardFromCursorMapper");
    if (!_resultStateToEntryValueMapper)
        throw Platform::ArgumentNullException("resultStateToEntryValueMapper");
    if (!_seasonStateToEntryValueMapper)
        throw Platform::ArgumentNullException("seasonStateToEntryValueMapper");
}

// Returns the rewards of all place ranges, not those of a single place; finding the range for a
// given place is left to the caller. No match gives an empty vector.
std::vector<Core::Entities::TournamentReward> TournamentsRewardsRepository::GetTournamentRewards(
    const std::string& tournamentId, const std::string& gameId, const std::string& gamePropertyId) {
    // The LEFT JOINs keep a reward that has only an item, only a currency or neither;
    // HAS_REWARD_CATALOG_ITEM and HAS_REWARD_CURRENCY are then -1 for what is missing. Rows come
    // best place first: ranges 2-5, 1-1 and 2-3 are returned as 1-1, 2-3, 2-5.
    return _database->Fetch(
        "SELECT TOURNAMENTS_LEADERBOARDS_REWARDS.TOURNAMENT_ID AS TOURNAMENT_ID,"
        "TOURNAMENTS_LEADERBOARDS_REWARDS.GAME_ID AS GAME_ID,"
        "TOURNAMENTS_LEADERBOARDS_REWARDS.GAME_PROPERTY_ID AS GAME_PROPERTY_ID,"
        "TOURNAMENTS_LEADERBOARDS_REWARDS.START_PLACE AS "
        "START_PLACE,TOURNAMENTS_LEADERBOARDS_REWARDS.END_PLACE AS "
        "END_PLACE,TOURNAMENTS_LEADERBOARDS_REWARDS.REWARD_TYPE_ID AS REWARD_TYPE_ID,"
        "TOURNAMENTS_LEADERBOARDS_REWARDS.REWARD_CATALOG_ITEM_ID AS REWARD_CATALOG_ITEM_ID,"
        "TOURNAMENTS_LEADERBOARDS_REWARDS.REWARD_CURRENCY_ID AS REWARD_CURRENCY_ID,"
        "TOURNAMENTS_LEADERBOARDS_REWARDS.AMOUNT AS AMOUNT,IFNULL(CATALOG_ITEMS.ROWID, -1) AS "
        "HAS_REWARD_CATALOG_ITEM,"
        "CATALOG_ITEMS.CLASS AS CLASS,CATALOG_ITEMS.FAMILY AS FAMILY,CATALOG_ITEMS.PATH AS PATH,"
        "IFNULL(CURRENCIES.ROWID, -1) AS HAS_REWARD_CURRENCY,CURRENCIES.START_AMOUNT AS START_AMOUNT "
        "FROM TOURNAMENTS_LEADERBOARDS_REWARDS LEFT JOIN CATALOG_ITEMS ON CATALOG_ITEMS.ID = "
        "TOURNAMENTS_LEADERBOARDS_REWARDS.REWARD_CATALOG_ITEM_ID LEFT JOIN CURRENCIES ON CURRENCIES.ID = "
        "TOURNAMENTS_LEADERBOARDS_REWARDS.REWARD_CURRENCY_ID WHERE "
        "TOURNAMENTS_LEADERBOARDS_REWARDS.TOURNAMENT_ID = ? "
        "AND TOURNAMENTS_LEADERBOARDS_REWARDS.GAME_ID = ? AND "
        "TOURNAMENTS_LEADERBOARDS_REWARDS.GAME_PROPERTY_ID = ? "
        "ORDER BY TOURNAMENTS_LEADERBOARDS_REWARDS.START_PLACE, TOURNAMENTS_LEADERBOARDS_REWARDS.END_PLACE;",
        *_rewardFromCursorMapper, tournamentId, gameId, gamePropertyId);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
