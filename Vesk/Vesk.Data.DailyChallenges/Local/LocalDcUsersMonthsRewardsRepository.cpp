/*
 * Stores taken month rewards in DAILY_CHALLENGES_USERS_MONTHS_REWARDS, keyed by user and month
 * timestamp, and reads them back through the cursor mapper. Tokens are saved as given, so the
 * caller must have created them beforehand.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUsersMonthsRewardsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalTransaction.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalDcUsersMonthsRewardsRepository::LocalDcUsersMonthsRewardsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcUserMonthReward>> mapper)
    : _database(std::move(database)), _mapper(std::move(mapper)) {
    // Checked after the move into the members, because the parameters are empty by then.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_mapper)
        throw Platform::ArgumentNullException("mapper");
}

void LocalDcUsersMonthsRewardsRepository::AddOrUpdateLocalDcUsersMonthsRewards(
    const std::vector<LocalDcUserMonthReward>& rewards) {
    // One transaction for the list, so a failing row undoes the ones before it. A reward that is
    // already stored gets the new token and flag instead of a second row; if the list holds the
    // same key twice, the later entry wins.
    LocalTransaction::Run(*_database, [&] {
        for (const auto& row : rewards)
            _database->Execute(
                "INSERT INTO DAILY_CHALLENGES_USERS_MONTHS_REWARDS(USER_ID,MONTH_TIMESTAMP,TOKEN,IS_DIRTY) "
                "VALUES(?, "
                "?, ?, ?) ON CONFLICT (USER_ID, MONTH_TIMESTAMP) DO UPDATE SET TOKEN = "
                "excluded.TOKEN,IS_DIRTY = "
                "excluded.IS_DIRTY;",
                row.UserId(), row.MonthTimestamp(), row.Token(), LocalTransaction::Flag(row.IsDirty()));
    });
}

std::optional<LocalDcUserMonthReward> LocalDcUsersMonthsRewardsRepository::GetLocalDcUserMonthReward(
    const std::string& userId, std::int64_t monthTimestamp) {
    auto rows = _database->Fetch(
        "SELECT * FROM DAILY_CHALLENGES_USERS_MONTHS_REWARDS WHERE USER_ID = ? AND MONTH_TIMESTAMP = ?;",
        *_mapper, userId, monthTimestamp);
    // No row means the reward of this month has not been recorded as taken.
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
