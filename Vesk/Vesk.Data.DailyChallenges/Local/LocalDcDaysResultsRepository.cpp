/*
 * Stores and reads day rows, and manages the dirty flag that selects rows for sending. Writes of
 * several rows run in one local transaction, while reads go through the injected mapper. Rows are
 * saved with their flag, fetched while dirty, and cleared after sending by matching user, day and
 * token. Tokens serve here as a version check in the WHERE clauses; verifying them is left to the
 * authenticator passed in by the caller.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDaysResultsRepository.h"

#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core/DI/Mapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DailyChallengesDaysResultsQueries.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalTransaction.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

namespace {
using Queries = DailyChallengesDaysResultsQueries;

// On a conflict the unqualified PROGRESS in the last WHERE is the stored value and
// excluded.PROGRESS the new one. A stored 100 meeting a new 40 stays at 100 and keeps its token
// and flag, with no error. A stored 60 meeting a new 40 does become 40, as the guard looks at the
// stored value alone. CREATED_AT is missing from the SET list, so the first creation time
// survives.
constexpr const char* kUpsertDayResult =
    "INSERT INTO "
    "DAILY_CHALLENGES_DAYS_RESULTS(USER_ID,DAY_TIMESTAMP,PROGRESS,CREATED_AT,UPDATED_AT,TOKEN,IS_DIRTY) "
    "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (USER_ID, DAY_TIMESTAMP) DO UPDATE SET PROGRESS = "
    "excluded.PROGRESS, "
    "UPDATED_AT = excluded.UPDATED_AT,TOKEN = excluded.TOKEN,IS_DIRTY = excluded.IS_DIRTY WHERE PROGRESS < "
    "100;";

// A count that does not fit the 32-bit field is refused rather than wrapped.
std::int32_t CountOf(const Core::Database::ICursor& cursor, const char* column) {
    auto count = cursor.GetLong(column);
    // The test runs on the 64-bit value before the cast, because 4294967297 would otherwise narrow
    // to 1 and look like a valid count.
    if (count < 0 || count > std::numeric_limits<std::int32_t>::max())
        throw Platform::ArgumentOutOfRangeException(std::string(column) + " is out of range");
    return static_cast<std::int32_t>(count);
}
}  // namespace

LocalDcDaysResultsRepository::LocalDcDaysResultsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcDayResult>> mapper)
    : _database(std::move(database)), _mapper(std::move(mapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_mapper)
        throw Platform::ArgumentNullException("mapper");
}

void LocalDcDaysResultsRepository::AddOrUpdateLocalDcDaysResults(
    const std::vector<LocalDcDayResult>& results) {
    // Rows are applied in list order, so if one day appears twice the later entry wins, unless the
    // earlier one has already brought it to 100. An empty list writes nothing.
    LocalTransaction::Run(*_database, [&] {
        for (const auto& row : results) {
            const auto& result = row.DcDayResult();
            _database->Execute(kUpsertDayResult, result.UserId(), result.DayTimestamp(), result.Progress(),
                               result.CreatedAt(), result.UpdatedAt(), row.Token(),
                               LocalTransaction::Flag(row.IsDirty()));
        }
    });
}

// Touches the rows whatever their progress, and without a token check. Tokens do not cover the
// flag, so they stay valid.
void LocalDcDaysResultsRepository::SetLocalDcDayResultDirty(const std::string& userId, bool isDirty) {
    _database->Execute("UPDATE DAILY_CHALLENGES_DAYS_RESULTS SET IS_DIRTY = ? WHERE USER_ID = ?",
                       LocalTransaction::Flag(isDirty), userId);
}

std::vector<LocalDcDayResult> LocalDcDaysResultsRepository::GetDirtyLocalDcDaysResults(
    const std::string& userId) {
    // The trailing 1 is bound to the dirty flag; the marking method below uses the same query with
    // 0 to get the clean rows.
    return _database->Fetch(Queries::GetSelectResultsByUserAndDirtyFlagQuery(), *_mapper, userId, 1);
}

std::vector<LocalDcDayResult> LocalDcDaysResultsRepository::GetLocalDcDaysResults(const std::string& userId,
                                                                                  std::int64_t startDate,
                                                                                  std::int64_t endDate) {
    return _database->Fetch(Queries::GetSelectResultsByUserAndTimestampRangeQuery(), *_mapper, userId,
                            startDate, endDate);
}

std::optional<LocalDcDayResult> LocalDcDaysResultsRepository::GetLocalDcDayResult(const std::string& userId,
                                                                                  std::int64_t dayTimestamp) {
    // No row is a normal answer here and gives an empty optional, unlike a failed query.
    auto rows = _database->Fetch(Queries::GetSelectResultsByUserAndDayTimestampQuery(), *_mapper, userId,
                                 dayTimestamp);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

Core::Entities::DcDaysProgress LocalDcDaysResultsRepository::GetDcDaysProgress(const std::string& userId,
                                                                               std::int64_t startDate,
                                                                               std::int64_t endDate) {
    Core::Mapper<Core::Database::ICursor, Core::Entities::DcDaysProgress> progress(
        [](const Core::Database::ICursor& cursor) {
            return Core::Entities::DcDaysProgress(CountOf(cursor, Queries::DaysInProgressColumn),
                                                  CountOf(cursor, Queries::DaysCompletedColumn));
        });
    // User, start and end are bound twice because the placeholders are positional and the query
    // takes the triple two times. The single result row holds both counts, and at(0) throws should
    // no row come back.
    return _database
        ->Fetch(Queries::GetDaysProgressQuery(), progress, userId, startDate, endDate, userId, startDate,
                endDate)
        .at(0);
}

// Suppose a row was sent at progress 40 and saved at 60 before the reply: its token has changed,
// the UPDATE matches nothing, and the flag stays for the next push. Dropping the token condition
// would lose that newer progress.
void LocalDcDaysResultsRepository::ClearLocalDcDaysResultsDirty(const std::vector<LocalDcDayResult>& sent) {
    LocalTransaction::Run(*_database, [&] {
        for (const auto& row : sent)
            _database->Execute(
                "UPDATE DAILY_CHALLENGES_DAYS_RESULTS SET IS_DIRTY = 0 WHERE USER_ID = ? AND DAY_TIMESTAMP = ? "
                "AND TOKEN = ?;",
                row.DcDayResult().UserId(), row.DcDayResult().DayTimestamp(), row.Token());
    });
}

void LocalDcDaysResultsRepository::ReplaceLocalDcDayResult(const LocalDcDayResult& row,
                                                           const std::string& storedToken) {
    const auto& result = row.DcDayResult();
    // The new token goes into SET and the old one into WHERE, so their order in the argument list
    // matters. If the row has changed since the caller read it, nothing matches and the call
    // returns without reporting it. The creation time is not written, so the one in the given row
    // is ignored.
    _database->Execute(
        "UPDATE DAILY_CHALLENGES_DAYS_RESULTS SET PROGRESS = ?, UPDATED_AT = ?, TOKEN = ?, IS_DIRTY = ? "
        "WHERE USER_ID = ? AND DAY_TIMESTAMP = ? AND TOKEN = ?;",
        result.Progress(), result.UpdatedAt(), row.Token(), LocalTransaction::Flag(row.IsDirty()),
        result.UserId(), result.DayTimestamp(), storedToken);
}

void LocalDcDaysResultsRepository::MarkAllLocalDcDaysResultsDirty(const std::string& userId,
                                                                  const ILocalDcDayResultAuthenticator& authenticator) {
    // Three steps are handed over: fetch the clean rows, test a row's token, and mark a row. The
    // first two capture this call's arguments by reference, so they must not be kept beyond it.
    Core::Database::MarkCleanRowsDirty<LocalDcDayResult>(
        *_database,
        {[&] { return _database->Fetch(Queries::GetSelectResultsByUserAndDirtyFlagQuery(), *_mapper, userId, 0); },
         [&](const LocalDcDayResult& row) { return authenticator.IsAuthentic(row); },
         [](Core::Database::IDatabase& database, const LocalDcDayResult& row) {
             // The token condition limits the mark to the row content that was checked; a row
             // rewritten with another token in between is left as it is.
             database.Execute("UPDATE DAILY_CHALLENGES_DAYS_RESULTS SET IS_DIRTY = 1 WHERE USER_ID = ? AND "
                              "DAY_TIMESTAMP = ? AND TOKEN = ?;",
                              row.DcDayResult().UserId(), row.DcDayResult().DayTimestamp(), row.Token());
         }});
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
