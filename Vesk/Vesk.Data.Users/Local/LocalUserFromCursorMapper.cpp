/*
 * Turns the cursor's current row into a user and its dirty flag, reading columns through the
 * scheme's constants.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUserFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/UsersScheme.h"

namespace Korvashane::Vesk::Data::Users::Local {

using Core::Database::Scheme::UsersScheme;

LocalUser LocalUserFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    Core::Entities::User user(cursor.GetString(UsersScheme::Id), cursor.GetString(UsersScheme::Name),
                              cursor.GetString(UsersScheme::Avatar), cursor.GetString(UsersScheme::Country),
                              cursor.GetLong(UsersScheme::CreatedAt), cursor.GetLong(UsersScheme::UpdatedAt));
    // The comparison with 1 makes the flag strict: a stored 0 or 2 both give a clean user.
    return LocalUser(std::move(user), cursor.GetInt(UsersScheme::IsDirty) == 1);
}

}  // namespace Korvashane::Vesk::Data::Users::Local
