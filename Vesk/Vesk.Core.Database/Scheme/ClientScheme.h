/*
 * Holds the names of the client table and its columns as constants usable without an instance.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class ClientScheme {
public:
    static constexpr const char* TableName = "CLIENT";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* OneRowConstraint = "ONE_ROW_CONSTRAINT";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
