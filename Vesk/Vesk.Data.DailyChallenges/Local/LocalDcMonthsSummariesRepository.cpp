/*
 * Reads each month result together with its optional reward, and keeps the dirty flags of both
 * tables. Dirty marks a row still to be sent: callers read the summaries, send them, and pass the
 * same objects to ClearLocalDcMonthSummariesDirty, which clears a flag only where the row still
 * matches what was read. The methods that change flags touch two tables, so each runs its updates
 * in one LocalTransaction.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthsSummariesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DailyChallengesMonthsSummariesQueries.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalTransaction.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Queries = DailyChallengesMonthsSummariesQueries;

LocalDcMonthsSummariesRepository::LocalDcMonthsSummariesRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcMonthSummary>> mapper)
    : _database(std::move(database)), _mapper(std::move(mapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_mapper)
        throw Platform::ArgumentNullException("mapper");
}

std::optional<LocalDcMonthSummary> LocalDcMonthsSummariesRepository::GetLocalDcMonthSummary(
    const std::string& userId, std::int64_t monthTimestamp) {
    auto rows = _database->Fetch(Queries::GetSelectDcMonthSummariesByUserAndMonthTimestampQuery(), *_mapper,
                                 userId, monthTimestamp);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::vector<LocalDcMonthSummary> LocalDcMonthsSummariesRepository::GetLocalDcMonthsSummaries(
    const std::string& userId) {
    return _database->Fetch(Queries::GetSelectDcMonthSummariesByUserQuery(), *_mapper, userId);
}

// Sets the flag on all rows of the user in both tables, whatever their tokens or earlier flags;
// the transaction keeps the two tables in step.
void LocalDcMonthsSummariesRepository::SetLocalDcMonthSummariesDirty(const std::string& userId,
                                                                     bool isDirty) {
    LocalTransaction::Run(*_database, [&] {
        _database->Execute("UPDATE DAILY_CHALLENGES_MONTHS_RESULTS SET IS_DIRTY = ? WHERE USER_ID = ?;",
                           LocalTransaction::Flag(isDirty), userId);
        _database->Execute("UPDATE DAILY_CHALLENGES_USERS_MONTHS_REWARDS SET IS_DIRTY = ? WHERE USER_ID = ?;",
                           LocalTransaction::Flag(isDirty), userId);
    });
}

// Expects the summaries as they were read, since their tokens and change times are the condition
// for clearing. A month read with UPDATED_AT 100 and marked dirty again during the send now has
// 101, so the update matches no row and the flag stays 1 for the next send.
void LocalDcMonthsSummariesRepository::ClearLocalDcMonthSummariesDirty(
    const std::vector<LocalDcMonthSummary>& sent) {
    LocalTransaction::Run(*_database, [&] {
        for (const auto& summary : sent) {
            const auto& result = summary.Result();
            // A row that was clean when read is skipped, so a mark set on it since then survives.
            if (result.IsDirty())
                _database->Execute(
                    "UPDATE DAILY_CHALLENGES_MONTHS_RESULTS SET IS_DIRTY = 0 WHERE USER_ID = ? AND "
                    "MONTH_TIMESTAMP = ? AND TOKEN = ? AND UPDATED_AT = ?;",
                    result.DcMonthResult().UserId(), result.DcMonthResult().MonthTimestamp(), result.Token(),
                    result.DcMonthResult().UpdatedAt());
            const auto& reward = summary.UserReward();
            // The reward is absent when the join found none. Reward rows have no change time, so
            // the token alone tells whether the row is still the one that was read.
            if (reward && reward->IsDirty())
                _database->Execute(
                    "UPDATE DAILY_CHALLENGES_USERS_MONTHS_REWARDS SET IS_DIRTY = 0 WHERE USER_ID = ? AND "
                    "MONTH_TIMESTAMP = ? AND TOKEN = ?;",
                    reward->UserId(), reward->MonthTimestamp(), reward->Token());
        }
    });
}

// Marks for sending only the clean rows whose token passes its authenticator; rows that fail the
// check keep their flag. Month and reward are judged separately, so one can be marked without the
// other.
void LocalDcMonthsSummariesRepository::MarkAllLocalDcMonthSummariesDirty(
    const std::string& userId, const ILocalDcMonthResultAuthenticator& monthAuthenticator,
    const ILocalDcUserMonthRewardAuthenticator& rewardAuthenticator) {
    LocalTransaction::Run(*_database, [&] {
        // The rows are read inside the transaction that updates them, and the result is a complete
        // vector, so the updates don't run over an open cursor.
        for (const auto& summary : GetLocalDcMonthsSummaries(userId)) {
            const auto& result = summary.Result();
            // The flag is tested first, which spares the token check for rows that are already
            // dirty.
            if (!result.IsDirty() && monthAuthenticator.IsAuthentic(result))
                _database->Execute(
                    "UPDATE DAILY_CHALLENGES_MONTHS_RESULTS SET IS_DIRTY = 1 WHERE USER_ID = ? AND "
                    "MONTH_TIMESTAMP = ? AND TOKEN = ?;",
                    result.DcMonthResult().UserId(), result.DcMonthResult().MonthTimestamp(), result.Token());
            const auto& reward = summary.UserReward();
            if (reward && !reward->IsDirty() && rewardAuthenticator.IsAuthentic(*reward))
                _database->Execute(
                    "UPDATE DAILY_CHALLENGES_USERS_MONTHS_REWARDS SET IS_DIRTY = 1 WHERE USER_ID = ? AND "
                    "MONTH_TIMESTAMP = ? AND TOKEN = ?;",
                    reward->UserId(), reward->MonthTimestamp(), reward->Token());
        }
    });
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
