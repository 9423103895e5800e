/*
 * Holds the table and column names for currencies; cursors compare column names case-sensitively,
 * so the capitals matter.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class CurrenciesScheme {
public:
    static constexpr const char* TableName = "CURRENCIES";
    static constexpr const char* Id = "ID";
    static constexpr const char* StartAmount = "START_AMOUNT";
    static constexpr const char* Token = "TOKEN";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
