/*
 * Stores the rewards players got in tournaments and tracks which rows are dirty, all through SQL
 * on one table. Reads go in two steps, first finding the seasons that hold a row with the wanted
 * flag and then loading those seasons whole. Writes treat the rewards of one user, season, game,
 * property and place as a group that is replaced as a unit inside a transaction. Flag changes on
 * single rows also match the stored token, so they touch only the row version the caller holds.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersRewardsRepository.h"

#include <optional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardGroupRefusedException.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsPlayersRewardsQueries.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

namespace {
// An absent and an empty id are both stored as NULL: the row then names no item or currency.
std::optional<std::string> IdOrNull(const std::optional<std::string>& id) {
    // Absence must be tested first, since dereferencing an empty optional is undefined.
    if (!id || id->empty())
        return std::nullopt;
    return id;
}
}  // namespace

LocalTournamentsPlayersRewardsRepository::LocalTournamentsPlayersRewardsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<RewardTypeToEntryIdMapper> rewardTypeToEntryIdMapper,
    std::unique_ptr<LocalTournamentPlayerRewardFromCursorMapper> rewardFromCursorMapper,
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper)
    : _database(std::move(database)),
      _rewardTypeToEntryIdMapper(std::move(rewardTypeToEntryIdMapper)),
      _rewardFromCursorMapper(std::move(rewardFromCursorMapper)),
      _resultStateToEntryValueMapper(std::move(resultStateToEntryValueMapper)) {
    // The checks read the members because the parameters have already been moved from and would
    // look null even for valid arguments.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_rewardTypeToEntryIdMapper)
        throw Platform::ArgumentNullException("rewardTypeToEntryIdMapper");
    if (!_rewardFromCursorMapper)
        throw Platform::ArgumentNullException("rewardFromCursorMapper");
    if (!_resultStateToEntryValueMapper)
        throw Platform::ArgumentNullException("resultStateToEntryValueMapper");
}

// Returns every reward row of each season that has at least one row with the given flag, so the
// result can mix both flag values. With isDirty true, a season of one dirty and two clean rows
// gives all three, while a season of clean rows alone gives none. Callers that need only one kind
// must check each row.
std::vector<LocalTournamentPlayerReward>
LocalTournamentsPlayersRewardsRepository::GetAllSeasonsLocalTournamentPlayerRewards(const std::string& userId,
                                                                                    bool isDirty) {
    // Reads the single selected column as text; DISTINCT keeps a season with several matching rows
    // from being listed twice in the IN clause below.
    Core::Database::ColumnValueMapper<std::string> seasonIdColumn("TOURNAMENT_SEASON_ID");
    auto seasonIds = _database->Fetch(
        "SELECT DISTINCT TOURNAMENT_SEASON_ID FROM TOURNAMENTS_PLAYERS_REWARDS WHERE USER_ID = ? AND "
        "IS_DIRTY = ?;",
        seasonIdColumn, userId, isDirty);
    // Without a season there would be no placeholder to put in the IN list, so the second query is
    // skipped.
    if (seasonIds.empty())
        return {};

    std::string query = TournamentsPlayersRewardsQueries::BeginSelectTournamentPlayerRewardQuery() +
                        "WHERE TOURNAMENTS_PLAYERS_REWARDS.USER_ID = ? AND "
                        "TOURNAMENTS_PLAYERS_REWARDS.TOURNAMENT_SEASON_ID IN (";
    // The user id goes in first because its placeholder precedes the IN list; values are bound by
    // position.
    std::vector<Core::Database::SQLiteValue> arguments{userId};
    // Builds one placeholder per season: two seasons end in "IN (?,?);" with three arguments, the
    // user id and both season ids. The ids are bound rather than written into the text, so quotes
    // in them cannot alter the query.
    for (std::size_t i = 0; i < seasonIds.size(); ++i) {
        query += i == 0 ? "?" : ",?";
        arguments.emplace_back(std::move(seasonIds[i]));
    }
    query += ");";
    return _database->FetchWith(query, *_rewardFromCursorMapper, arguments);
}

// Replaces whole groups in two passes. Given two rewards for place 1, the second DELETE finds
// nothing and both are then inserted; deleting and inserting row by row would let the second row
// wipe out the first. A stored reward of a named group that is missing from the input is gone
// afterwards, and an empty input deletes nothing.
void LocalTournamentsPlayersRewardsRepository::AddOrReplace(
    const std::vector<LocalPlainTournamentPlayerReward>& rewards) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        // Every group is emptied before any row goes in, so several rows of one group all survive.
        // A group is one place's rewards: the rows of the other places of the same statistic stay.
        for (const auto& row : rewards) {
            const auto& reward = row.PlainTournamentPlayerReward();
            // TOURNAMENT_ID is not part of the condition, so the season id stands for the
            // tournament when a group is picked.
            database.Execute(
                "DELETE FROM TOURNAMENTS_PLAYERS_REWARDS WHERE USER_ID = ? AND TOURNAMENT_SEASON_ID = ? AND "
                "GAME_ID = ? AND GAME_PROPERTY_ID = ? AND PLACE = ?;",
                reward.UserId(), reward.TournamentSeasonId(), reward.GameId(), reward.GamePropertyId(),
                reward.Place());
        }
        for (const auto& row : rewards)
            InsertReward(database, row);
    });
}

// Sets the flag on all the user's rewards in every season, with no check of token or authenticity.
void LocalTournamentsPlayersRewardsRepository::SetDirty(const std::string& userId, bool isDirty) {
    _database->Execute("UPDATE TOURNAMENTS_PLAYERS_REWARDS SET IS_DIRTY = ? WHERE USER_ID = ?;", isDirty,
                       userId);
}

// Clears the flag only on rows that still carry the token they were read with. If a row was read
// with token A and has since been replaced by one with token B, the update matches nothing and the
// new row keeps its flag. Such a miss is not reported, as the update's result is ignored.
void LocalTournamentsPlayersRewardsRepository::ClearDirty(
    const std::vector<LocalTournamentPlayerReward>& rewards) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        for (const auto& row : rewards) {
            const auto& reward = row.TournamentPlayerReward();
            database.Execute(
                "UPDATE TOURNAMENTS_PLAYERS_REWARDS SET IS_DIRTY = 0 WHERE USER_ID = ? AND TOURNAMENT_ID = ? "
                "AND TOURNAMENT_SEASON_ID = ? AND GAME_ID = ? AND GAME_PROPERTY_ID = ? AND PLACE = ? AND "
                "TOKEN = ?;",
                reward.UserId(), reward.TournamentId(), reward.TournamentSeasonId(), reward.GameId(),
                reward.GamePropertyId(), reward.Place(), row.Token());
        }
    });
}

// Differs from SetDirty with true in that each row is put to the authenticator. The three
// callbacks supply the rows, the test and the update of a single row.
void LocalTournamentsPlayersRewardsRepository::MarkAllDirty(const std::string& userId,
                                                            const ILocalTournamentPlayerRewardAuthenticator& authenticator) {
    // The seasons that hold a clean row answer all their rows: the dirty ones are skipped.
    Core::Database::MarkCleanRowsDirty<LocalTournamentPlayerReward>(
        *_database, {[&] { return GetAllSeasonsLocalTournamentPlayerRewards(userId, false); },
                     [&](const LocalTournamentPlayerReward& row) { return authenticator.IsAuthentic(row); },
                     [](Core::Database::IDatabase& database, const LocalTournamentPlayerReward& row) {
                         const auto& reward = row.TournamentPlayerReward();
                         // The token is matched here as well, so a row replaced under another
                         // token after the read is not marked on the strength of the old row's
                         // check.
                         database.Execute(
                             "UPDATE TOURNAMENTS_PLAYERS_REWARDS SET IS_DIRTY = 1 WHERE USER_ID = ? AND "
                             "TOURNAMENT_ID = ? AND TOURNAMENT_SEASON_ID = ? AND GAME_ID = ? AND "
                             "GAME_PROPERTY_ID = ? AND PLACE = ? AND TOKEN = ?;",
                             reward.UserId(), reward.TournamentId(), reward.TournamentSeasonId(), reward.GameId(),
                             reward.GamePropertyId(), reward.Place(), row.Token());
                     }});
}

// Writes one row and must run inside the transaction of AddOrReplace, since its exception relies
// on the rollback to restore the deleted groups. An unsupported reward type also throws, from the
// mapper, before the statement is executed.
void LocalTournamentsPlayersRewardsRepository::InsertReward(Core::Database::IDatabase& database,
                                                            const LocalPlainTournamentPlayerReward& row) {
    const auto& reward = row.PlainTournamentPlayerReward();
    const auto& plain = reward.Reward();
    // OR IGNORE makes SQLite skip a row that breaks a uniqueness rule, for instance, instead of
    // raising an error, which is why the result has to be tested below. The thirteen arguments
    // must keep the order of the column list.
    auto written = database.Execute(
        "INSERT OR IGNORE INTO TOURNAMENTS_PLAYERS_REWARDS(USER_ID, TOURNAMENT_ID, TOURNAMENT_SEASON_ID, "
        "GAME_ID, "
        "GAME_PROPERTY_ID, REWARD_TYPE_ID, REWARD_CATALOG_ITEM_ID, REWARD_CURRENCY_ID, AMOUNT, PLACE, "
        "RECEIVED_AT, "
        "TOKEN, IS_DIRTY) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?);",
        reward.UserId(), reward.TournamentId(), reward.TournamentSeasonId(), reward.GameId(),
        reward.GamePropertyId(), _rewardTypeToEntryIdMapper->Map(plain.RewardType()),
        IdOrNull(plain.CatalogItemId()), IdOrNull(plain.CurrencyId()), plain.Amount(), reward.Place(),
        reward.ReceivedAt(), row.Token(), row.IsDirty());
    // A refused row would leave its group emptied by the deletions above: undo them all.
    if (written != 1)
        throw RewardGroupRefusedException();
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
