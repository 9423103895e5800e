#pragma once
// The USERS rows. Statements the database refuses change nothing and raise nothing.
#include <optional>
#include <string>

#include "Vesk/Vesk.Data.Users/Local/LocalUser.h"
#include "Vesk/Vesk.Data.Users/UserRawData.h"

namespace Korvashane::Vesk::Data::Users::Local {

class ILocalUsersRepository {
public:
    virtual ~ILocalUsersRepository() = default;
    virtual std::optional<LocalUser> GetLocalUser(const std::string& userId) = 0;
    // Writes every field and the dirty flag, replacing a row of that id.
    virtual void AddOrUpdateLocalUser(const LocalUser& localUser) = 0;
    // Writes the row only when no row of that id exists.
    virtual void AddOrIgnoreLocalUser(const LocalUser& localUser) = 0;
    // A dirty user created and updated now, replacing a row of that id.
    virtual void CreateLocalUser(const UserRawData& user) = 0;
    // Each changes one field and marks the row dirty; UPDATED_AT stays.
    virtual void SetLocalUserName(const std::string& userId, const std::string& name) = 0;
    virtual void SetLocalUserAvatar(const std::string& userId, const std::string& avatar) = 0;
    virtual void SetLocalUserCountry(const std::string& userId, const std::string& country) = 0;
    virtual void SetLocalUserDirty(const std::string& userId, bool isDirty) = 0;
    // After the cloud acknowledged the write of `sent`: clears the flag while the row still
    // holds the name, avatar and country sent; a field changed since keeps it dirty.
    virtual void ClearLocalUserDirty(const LocalUser& sent) = 0;
    // Moves the user, and through cascading keys every row that refers to it, to the new id;
    // changes nothing when the new id is taken.
    virtual void SetLocalUserNewId(const std::string& userId, const std::string& newUserId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
