/*
 * Reads what one user won in one tournament season. A single SELECT joins the result row with its
 * rewards and with the catalog item or currency each reward points to, and the cursor mapper turns
 * each joined row into an entity. The repository keeps no results between calls, so each call
 * queries the database again.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsPlayersResultRewardsRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentsPlayersResultRewardsRepository::TournamentsPlayersResultRewardsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<TournamentPlayerResultRewardFromCursorMapper> resultRewardFromCursorMapper,
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper)
    : _database(std::move(database)),
      _resultRewardFromCursorMapper(std::move(resultRewardFromCursorMapper)),
      _resultStateToEntryValueMapper(std::move(resultStateToEntryValueMapper)) {
    // The checks look at the members because the parameters were already moved from in the
    // initializer list and are null by now.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_resultRewardFromCursorMapper)
        throw Platform::ArgumentNullException("resultRewardFromCursorMapper");
    if (!_resultStateToEntryValueMapper)
        throw Platform::ArgumentNullException("resultStateToEntryValueMapper");
}

// Returns an empty vector when the user has no result row for that season, even if reward rows
// exist, because the query starts from the results table.
std::vector<Core::Entities::TournamentPlayerResultReward>
TournamentsPlayersResultRewardsRepository::GetTournamentPlayerResultRewards(const std::string& userId,
                                                                            const std::string& tournamentId,
                                                                            const std::string& seasonId) {
    // The LEFT JOINs keep a result without rewards: it yields one row with HAS_REWARD = -1 and
    // null reward columns, while a result with three rewards yields three rows repeating the
    // result columns. The other HAS_ columns mark a missing catalog item or currency in the same
    // way. REWARDS.ROWID comes last in the ORDER BY so that rewards with equal game, property and
    // place keep a fixed order.
    return _database->Fetch(
        "SELECT RESULTS.USER_ID AS USER_ID,RESULTS.TOURNAMENT_ID AS TOURNAMENT_ID,"
        "RESULTS.TOURNAMENT_SEASON_ID AS TOURNAMENT_SEASON_ID,"
        "RESULTS.TOURNAMENT_PLAYER_RESULT_STATE_ID AS TOURNAMENT_PLAYER_RESULT_STATE_ID,"
        "RESULTS.CREATED_AT AS CREATED_AT,RESULTS.UPDATED_AT AS UPDATED_AT,IFNULL(REWARDS.ROWID, -1) AS "
        "HAS_REWARD,"
        "REWARDS.GAME_ID AS GAME_ID,REWARDS.GAME_PROPERTY_ID AS GAME_PROPERTY_ID,REWARDS.REWARD_TYPE_ID AS "
        "REWARD_TYPE_ID,REWARDS.REWARD_CATALOG_ITEM_ID AS REWARD_CATALOG_ITEM_ID,REWARDS.REWARD_CURRENCY_ID "
        "AS "
        "REWARD_CURRENCY_ID,REWARDS.AMOUNT AS AMOUNT,REWARDS.PLACE AS PLACE,REWARDS.RECEIVED_AT AS "
        "RECEIVED_AT,"
        "IFNULL(CATALOG_ITEMS.ROWID, -1) AS HAS_REWARD_CATALOG_ITEM,CATALOG_ITEMS.CLASS AS "
        "CLASS,CATALOG_ITEMS.FAMILY "
        "AS FAMILY,CATALOG_ITEMS.PATH AS PATH,IFNULL(CURRENCIES.ROWID, -1) AS HAS_REWARD_CURRENCY,"
        "CURRENCIES.START_AMOUNT AS START_AMOUNT FROM TOURNAMENTS_PLAYERS_RESULTS AS RESULTS LEFT JOIN "
        "TOURNAMENTS_PLAYERS_REWARDS AS REWARDS ON (REWARDS.USER_ID, REWARDS.TOURNAMENT_ID, "
        "REWARDS.TOURNAMENT_SEASON_ID) = (RESULTS.USER_ID, RESULTS.TOURNAMENT_ID, "
        "RESULTS.TOURNAMENT_SEASON_ID) "
        "LEFT JOIN CATALOG_ITEMS ON CATALOG_ITEMS.ID = REWARDS.REWARD_CATALOG_ITEM_ID LEFT JOIN CURRENCIES "
        "ON "
        "CURRENCIES.ID = REWARDS.REWARD_CURRENCY_ID WHERE RESULTS.USER_ID = ? AND RESULTS.TOURNAMENT_ID = ? "
        "AND "
        "RESULTS.TOURNAMENT_SEASON_ID = ? ORDER BY REWARDS.GAME_ID, REWARDS.GAME_PROPERTY_ID, REWARDS.PLACE, "
        "REWARDS.ROWID;",
        *_resultRewardFromCursorMapper, userId, tournamentId, seasonId);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
