#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGamesSavesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalTransaction.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

namespace {
constexpr const char* kUpsertGameSave =
    "INSERT INTO DAILY_CHALLENGES_GAMES_SAVES(DAILY_CHALLENGE_DAY_RESULT_USER_ID,"
    "DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP,GAME_ID,DATA,TOKEN,IS_DIRTY,CREATED_AT,UPDATED_AT) VALUES (?, "
    "?, ?, ?, "
    "?, ?, ?, ?) ON CONFLICT (DAILY_CHALLENGE_DAY_RESULT_USER_ID,DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP) "
    "DO UPDATE "
    "SET GAME_ID = excluded.GAME_ID, DATA = excluded.DATA, TOKEN = excluded.TOKEN,IS_DIRTY = "
    "excluded.IS_DIRTY,UPDATED_AT = excluded.UPDATED_AT;";
}  // namespace

LocalDcGamesSavesRepository::LocalDcGamesSavesRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcGameSave>> mapper)
    : _database(std::move(database)), _mapper(std::move(mapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_mapper)
        throw Platform::ArgumentNullException("mapper");
}

void LocalDcGamesSavesRepository::AddOrUpdateLocalDcGamesSaves(
    const std::vector<LocalDcGameSave>& gameSaves) {
    LocalTransaction::Run(*_database, [&] {
        for (const auto& row : gameSaves) {
            const auto& save = row.DcGameSave();
            _database->Execute(kUpsertGameSave, save.UserId(), save.DayTimestamp(), save.GameId(),
                               save.Data(), row.Token(), LocalTransaction::Flag(row.IsDirty()),
                               save.CreatedAt(), save.UpdatedAt());
        }
    });
}

void LocalDcGamesSavesRepository::SetLocalDcGameSavesDirty(const std::string& userId, bool isDirty) {
    _database->Execute(
        "UPDATE DAILY_CHALLENGES_GAMES_SAVES SET IS_DIRTY = ? WHERE DAILY_CHALLENGE_DAY_RESULT_USER_ID = ?;",
        LocalTransaction::Flag(isDirty), userId);
}

std::optional<LocalDcGameSave> LocalDcGamesSavesRepository::GetLocalDcGameSave(const std::string& userId,
                                                                               std::int64_t dayTimestamp) {
    auto rows = _database->Fetch(
        "SELECT * FROM DAILY_CHALLENGES_GAMES_SAVES WHERE DAILY_CHALLENGE_DAY_RESULT_USER_ID = ? AND "
        "DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP = ?;",
        *_mapper, userId, dayTimestamp);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::vector<LocalDcGameSave> LocalDcGamesSavesRepository::GetDirtyLocalDcGamesSaves(
    const std::string& userId) {
    return _database->Fetch(
        "SELECT * FROM DAILY_CHALLENGES_GAMES_SAVES WHERE DAILY_CHALLENGE_DAY_RESULT_USER_ID = ? AND "
        "IS_DIRTY = 1;",
        *_mapper, userId);
}

void LocalDcGamesSavesRepository::ClearLocalDcGamesSavesDirty(const std::vector<LocalDcGameSave>& sent) {
    LocalTransaction::Run(*_database, [&] {
        for (const auto& row : sent)
            _database->Execute(
                "UPDATE DAILY_CHALLENGES_GAMES_SAVES SET IS_DIRTY = 0 WHERE DAILY_CHALLENGE_DAY_RESULT_USER_ID = ? "
                "AND DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP = ? AND TOKEN = ?;",
                row.DcGameSave().UserId(), row.DcGameSave().DayTimestamp(), row.Token());
    });
}

void LocalDcGamesSavesRepository::MarkAllLocalDcGamesSavesDirty(const std::string& userId,
                                                                const ILocalDcGameSaveAuthenticator& authenticator) {
    Core::Database::MarkCleanRowsDirty<LocalDcGameSave>(
        *_database,
        {[&] {
             return _database->Fetch(
                 "SELECT * FROM DAILY_CHALLENGES_GAMES_SAVES WHERE DAILY_CHALLENGE_DAY_RESULT_USER_ID = ? AND "
                 "IS_DIRTY = 0;",
                 *_mapper, userId);
         },
         [&](const LocalDcGameSave& row) { return authenticator.IsAuthentic(row); },
         [](Core::Database::IDatabase& database, const LocalDcGameSave& row) {
             database.Execute("UPDATE DAILY_CHALLENGES_GAMES_SAVES SET IS_DIRTY = 1 WHERE "
                              "DAILY_CHALLENGE_DAY_RESULT_USER_ID = ? AND DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP = ? "
                              "AND TOKEN = ?;",
                              row.DcGameSave().UserId(), row.DcGameSave().DayTimestamp(), row.Token());
         }});
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
