/*
 * Declares the database-backed store of local users. The database is shared with other holders
 * through a shared pointer, while the mapper belongs to this object alone. Most writes touch a
 * user through its id and one new value; the others take a whole user object.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUsersRepository final : public ILocalUsersRepository {
public:
    LocalUsersRepository(std::shared_ptr<Core::Database::IDatabase> database,
                         std::unique_ptr<LocalUserFromCursorMapper> localUserFromCursorMapper);

    // The optional keeps "no such user" apart from a user whose texts are empty.
    std::optional<LocalUser> GetLocalUser(const std::string& userId) override;
    void AddOrUpdateLocalUser(const LocalUser& localUser) override;
    void AddOrIgnoreLocalUser(const LocalUser& localUser) override;
    void CreateLocalUser(const UserRawData& user) override;
    void SetLocalUserName(const std::string& userId, const std::string& name) override;
    void SetLocalUserAvatar(const std::string& userId, const std::string& avatar) override;
    void SetLocalUserCountry(const std::string& userId, const std::string& country) override;
    void SetLocalUserDirty(const std::string& userId, bool isDirty) override;
    // Takes the user as a whole, where SetLocalUserDirty takes only an id and the flag.
    void ClearLocalUserDirty(const LocalUser& sent) override;
    void SetLocalUserNewId(const std::string& userId, const std::string& newUserId) override;

private:
    // The flag is a separate argument because a bare User is passed here, not a LocalUser.
    void Upsert(const Core::Entities::User& user, bool isDirty);

    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<LocalUserFromCursorMapper> _localUserFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
