/*
 * Table and column names for users' inventories, where a row pairs a user with a catalog item and
 * holds an amount, so several of one item need no extra rows.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class UsersInventoryItemsScheme {
public:
    static constexpr const char* TableName = "USERS_INVENTORY_ITEMS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* CatalogItemId = "CATALOG_ITEM_ID";
    static constexpr const char* Amount = "AMOUNT";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
    static constexpr const char* IsDirty = "IS_DIRTY";
    static constexpr const char* Token = "TOKEN";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
