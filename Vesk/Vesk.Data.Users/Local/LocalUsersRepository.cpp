/*
 * Reads and writes user rows through SQL. Full writes go through Upsert or the insert that ignores
 * conflicts, and both stamp RELEVANCE_TIMESTAMP with the current time. The single-field setters
 * raise the dirty flag in the same statement, and ClearLocalUserDirty lowers it only if the row
 * still matches what was sent.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUsersRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Data::Users::Local {

namespace {
// Both users of this text must bind eight values in this column order and append their own
// conflict clause, starting with a space.
constexpr const char* kInsertColumns =
    "INSERT INTO USERS(ID, NAME, AVATAR, COUNTRY, CREATED_AT, UPDATED_AT, RELEVANCE_TIMESTAMP, IS_DIRTY) "
    "VALUES(?, ?, ?, ?, ?, ?, ?, ?)";

std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}
}  // namespace

LocalUsersRepository::LocalUsersRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<LocalUserFromCursorMapper> localUserFromCursorMapper)
    : _database(std::move(database)), _localUserFromCursorMapper(std::move(localUserFromCursorMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_localUserFromCursorMapper)
        throw Platform::ArgumentNullException("localUserFromCursorMapper");
}

std::optional<LocalUser> LocalUsersRepository::GetLocalUser(const std::string& userId) {
    auto rows = _database->Fetch("SELECT * FROM USERS WHERE ID = ?;", *_localUserFromCursorMapper, userId);
    // An empty result means the user is unknown; it isn't an error.
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void LocalUsersRepository::AddOrUpdateLocalUser(const LocalUser& localUser) {
    Upsert(localUser.User(), localUser.IsDirty());
}

void LocalUsersRepository::AddOrIgnoreLocalUser(const LocalUser& localUser) {
    const auto& user = localUser.User();
    // The time of this write, not a field of the user, so it can differ from UPDATED_AT. It is
    // stored only if the insert takes place.
    auto relevanceTimestamp = Core::UnixTime::GetUnixTimestamp();
    _database->Execute(std::string(kInsertColumns) + " ON CONFLICT(ID) DO NOTHING;", user.Id(), user.Name(),
                       user.Avatar(), user.Country(), user.CreatedAt(), user.UpdatedAt(), relevanceTimestamp,
                       Flag(localUser.IsDirty()));
}

// One clock reading serves both times, so CREATED_AT and UPDATED_AT are equal in a new user.
// Upsert replaces CREATED_AT too, so calling this for an existing id resets it.
void LocalUsersRepository::CreateLocalUser(const UserRawData& user) {
    auto now = Core::UnixTime::GetUnixTimestamp();
    Upsert(Core::Entities::User(user.Id(), user.Name(), user.Avatar(), user.Country(), now, now), true);
}

// DO UPDATE changes the row in place. INSERT OR REPLACE would delete the old row first, which
// could affect rows that refer to it.
void LocalUsersRepository::Upsert(const Core::Entities::User& user, bool isDirty) {
    auto relevanceTimestamp = Core::UnixTime::GetUnixTimestamp();
    _database->Execute(
        std::string(kInsertColumns) +
            " ON CONFLICT(ID) DO UPDATE SET NAME = excluded.NAME, AVATAR = excluded.AVATAR, "
            "COUNTRY = excluded.COUNTRY, CREATED_AT = excluded.CREATED_AT, "
            "UPDATED_AT = excluded.UPDATED_AT, RELEVANCE_TIMESTAMP = excluded.RELEVANCE_TIMESTAMP, "
            "IS_DIRTY = excluded.IS_DIRTY;",
        user.Id(), user.Name(), user.Avatar(), user.Country(), user.CreatedAt(), user.UpdatedAt(),
        relevanceTimestamp, Flag(isDirty));
}

// Value and flag change in one statement, so no new name can be stored without being marked for
// the push. An unknown id matches no row.
void LocalUsersRepository::SetLocalUserName(const std::string& userId, const std::string& name) {
    _database->Execute("UPDATE USERS SET NAME = ?, IS_DIRTY = 1 WHERE ID = ?;", name, userId);
}

void LocalUsersRepository::SetLocalUserAvatar(const std::string& userId, const std::string& avatar) {
    _database->Execute("UPDATE USERS SET AVATAR = ?, IS_DIRTY = 1 WHERE ID = ?;", avatar, userId);
}

void LocalUsersRepository::SetLocalUserCountry(const std::string& userId, const std::string& country) {
    _database->Execute("UPDATE USERS SET COUNTRY = ?, IS_DIRTY = 1 WHERE ID = ?;", country, userId);
}

void LocalUsersRepository::SetLocalUserDirty(const std::string& userId, bool isDirty) {
    _database->Execute("UPDATE USERS SET IS_DIRTY = ? WHERE ID = ?;", Flag(isDirty), userId);
}

void LocalUsersRepository::ClearLocalUserDirty(const LocalUser& sent) {
    const auto& user = sent.User();
    // IS also matches when both sides are NULL, where = would not and the row would stay dirty. If
    // "Ann" was sent and the row now holds "Bob", nothing matches and the flag stays.
    _database->Execute(
        "UPDATE USERS SET IS_DIRTY = 0 WHERE ID = ? AND NAME IS ? AND AVATAR IS ? AND COUNTRY IS ?;", user.Id(),
        user.Name(), user.Avatar(), user.Country());
}

void LocalUsersRepository::SetLocalUserNewId(const std::string& userId, const std::string& newUserId) {
    // The new id is bound first, as SET comes before WHERE. OR IGNORE skips the row on a key
    // conflict instead of failing the statement.
    _database->Execute("UPDATE OR IGNORE USERS SET ID = ? WHERE ID = ?;", newUserId, userId);
}

}  // namespace Korvashane::Vesk::Data::Users::Local
