/*
 * Table and column names for user profiles; the key is ID here, while the tables that belong to a
 * user carry it as USER_ID.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class UsersScheme {
public:
    static constexpr const char* TableName = "USERS";
    static constexpr const char* Id = "ID";
    static constexpr const char* Name = "NAME";
    static constexpr const char* Avatar = "AVATAR";
    static constexpr const char* Country = "COUNTRY";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
    // A time column of its own, kept apart from UPDATED_AT.
    static constexpr const char* RelevanceTimestamp = "RELEVANCE_TIMESTAMP";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
