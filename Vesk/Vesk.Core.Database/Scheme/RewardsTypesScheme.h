/*
 * Names the table of reward types and its row ids, which separate catalog items from currencies
 * and keep an explicit unknown value.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class RewardsTypesScheme {
public:
    static constexpr const char* TableName = "REWARDS_TYPES";
    static constexpr const char* Id = "ID";

    class Ids {
    public:
        static constexpr const char* CatalogItemId = "catalog_item";
        static constexpr const char* CurrencyId = "currency";
        static constexpr const char* UnknownId = "unknown";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
