/*
 * Table and column names for wallets, where a row holds the balance of one currency for one user,
 * beside a token and a dirty flag.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class WalletsScheme {
public:
    static constexpr const char* TableName = "WALLETS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* CurrencyId = "CURRENCY_ID";
    static constexpr const char* Balance = "BALANCE";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
