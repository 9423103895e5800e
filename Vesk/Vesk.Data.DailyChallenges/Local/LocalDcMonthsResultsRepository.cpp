/*
 * Stores month results in DAILY_CHALLENGES_MONTHS_RESULTS, keyed by user and month timestamp, and
 * reads them back through the cursor mapper. The token and dirty flag of a row are written as
 * given; nothing here creates or checks a token. A batch of results shares one LocalTransaction,
 * while marking a month dirty is a single statement that also moves UPDATED_AT, the value the
 * summaries store compares before it clears the flag.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthsResultsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalTransaction.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

namespace {
// CREATED_AT is missing from the update list, so a conflict keeps the creation time of the first
// insert while the other non-key columns take the new values. ON CONFLICT needs a unique
// constraint on exactly (USER_ID, MONTH_TIMESTAMP). The placeholders follow the column list, so a
// new column also needs its argument at the same position in the Execute call.
constexpr const char* kUpsertMonthResult =
    "INSERT INTO DAILY_CHALLENGES_MONTHS_RESULTS(USER_ID, DAILY_CHALLENGE_MONTH_ID, "
    "DAILY_CHALLENGE_MONTH_STATE_ID, "
    "MONTH_TIMESTAMP, DAYS_TOTAL, DAYS_COMPLETED, DAYS_IN_PROGRESS, CREATED_AT, UPDATED_AT, TOKEN, IS_DIRTY) "
    "VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (USER_ID, MONTH_TIMESTAMP) DO UPDATE SET "
    "DAILY_CHALLENGE_MONTH_ID "
    "= excluded.DAILY_CHALLENGE_MONTH_ID,DAILY_CHALLENGE_MONTH_STATE_ID = "
    "excluded.DAILY_CHALLENGE_MONTH_STATE_ID,DAYS_TOTAL = excluded.DAYS_TOTAL,DAYS_COMPLETED = "
    "excluded.DAYS_COMPLETED,DAYS_IN_PROGRESS = excluded.DAYS_IN_PROGRESS,UPDATED_AT = "
    "excluded.UPDATED_AT,TOKEN = "
    "excluded.TOKEN,IS_DIRTY = excluded.IS_DIRTY;";
}  // namespace

LocalDcMonthsResultsRepository::LocalDcMonthsResultsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcMonthResult>> mapper,
    std::unique_ptr<Core::IMapper<Core::Entities::DcMonthState, std::string>> stateMapper)
    : _database(std::move(database)), _mapper(std::move(mapper)), _stateMapper(std::move(stateMapper)) {
    // The members are tested, not the parameters, which have already been moved from.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_mapper)
        throw Platform::ArgumentNullException("mapper");
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

void LocalDcMonthsResultsRepository::AddOrUpdateDcMonthResult(
    const std::vector<LocalDcMonthResult>& results) {
    LocalTransaction::Run(*_database, [&] {
        for (const auto& row : results) {
            const auto& result = row.DcMonthResult();
            // If the mapper throws on a state, the rows of this batch written before it are rolled
            // back as well.
            auto state = _stateMapper->Map(result.State());
            _database->Execute(kUpsertMonthResult, result.UserId(), result.MonthId(), state,
                               result.MonthTimestamp(), result.DaysTotal(), result.DaysCompleted(),
                               result.DaysInProgress(), result.CreatedAt(), result.UpdatedAt(), row.Token(),
                               LocalTransaction::Flag(row.IsDirty()));
        }
    });
}

std::optional<LocalDcMonthResult> LocalDcMonthsResultsRepository::GetLocalDcMonthResult(
    const std::string& userId, std::int64_t monthTimestamp) {
    auto rows = _database->Fetch(
        "SELECT * FROM DAILY_CHALLENGES_MONTHS_RESULTS WHERE USER_ID = ? AND MONTH_TIMESTAMP = ?;", *_mapper,
        userId, monthTimestamp);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// With UPDATED_AT at 100, a clock of 100 or 90 stores 101 and a clock of 250 stores 250. A month
// without a row stays absent, since nothing is inserted.
void LocalDcMonthsResultsRepository::MarkLocalDcMonthResultDirty(const std::string& userId,
                                                                 std::int64_t monthTimestamp) {
    // The change time moves on even within one second: it is what tells a mark from the
    // month a push read.
    _database->Execute(
        "UPDATE DAILY_CHALLENGES_MONTHS_RESULTS SET IS_DIRTY = 1, UPDATED_AT = MAX(UPDATED_AT + 1, ?) "
        "WHERE USER_ID = ? AND MONTH_TIMESTAMP = ?;",
        Core::UnixTime::GetUnixTimestamp(), userId, monthTimestamp);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
