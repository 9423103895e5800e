/*
 * Names the META table and the column that holds the database version.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class MetaScheme {
public:
    static constexpr const char* TableName = "META";
    static constexpr const char* DbVersion = "DB_VERSION";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
