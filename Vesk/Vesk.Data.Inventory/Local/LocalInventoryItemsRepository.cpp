/*
 * Reads and writes inventory rows through SQL. The two methods that write raw rows share Upsert
 * and differ only in the statement's final condition, while both reads share one mapper. The dirty
 * flag drives a cycle: dirty rows are fetched, and once sent they are cleared by user, item and
 * token, so a row whose token changed in between is left alone. The loops over rows each run in a
 * transaction.
 */
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemsRepository.h"

#include <cstdint>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

namespace {
// The SQL compares IS_DIRTY with the integers 1 and 0 and sets it to them, so a bool is bound in
// the same form.
std::int32_t Flag(bool value) { return value ? 1 : 0; }

// The catalog item need not have an "en" text: the language stands in the join, so an item
// without one is still found (and then has no title).
constexpr const char* kSelectDirtyItems =
    "SELECT USERS_INVENTORY_ITEMS.USER_ID,USERS_INVENTORY_ITEMS.CATALOG_ITEM_ID,USERS_INVENTORY_ITEMS.AMOUNT,"
    "USERS_INVENTORY_ITEMS.CREATED_AT,USERS_INVENTORY_ITEMS.UPDATED_AT,USERS_INVENTORY_ITEMS.TOKEN,"
    "USERS_INVENTORY_ITEMS.IS_DIRTY,CATALOG_ITEMS.PATH,CATALOG_ITEMS.CLASS,CATALOG_ITEMS.FAMILY,"
    "CATALOG_ITEMS_LOCALIZATIONS.TITLE,CATALOG_ITEMS_LOCALIZATIONS.DESCRIPTION FROM USERS_INVENTORY_ITEMS "
    "INNER JOIN CATALOG_ITEMS ON CATALOG_ITEMS.ID = USERS_INVENTORY_ITEMS.CATALOG_ITEM_ID "
    "LEFT JOIN CATALOG_ITEMS_LOCALIZATIONS ON CATALOG_ITEMS_LOCALIZATIONS.CATALOG_ITEM_ID = "
    "USERS_INVENTORY_ITEMS.CATALOG_ITEM_ID AND CATALOG_ITEMS_LOCALIZATIONS.LANGUAGE = ? "
    "WHERE USERS_INVENTORY_ITEMS.USER_ID = ? AND USERS_INVENTORY_ITEMS.IS_DIRTY = 1;";

// A row's own columns are all the mapper reads besides the catalog item's.
constexpr const char* kSelectItems =
    "SELECT USERS_INVENTORY_ITEMS.USER_ID,USERS_INVENTORY_ITEMS.CATALOG_ITEM_ID,USERS_INVENTORY_ITEMS.AMOUNT,"
    "USERS_INVENTORY_ITEMS.CREATED_AT,USERS_INVENTORY_ITEMS.UPDATED_AT,USERS_INVENTORY_ITEMS.TOKEN,"
    "USERS_INVENTORY_ITEMS.IS_DIRTY,CATALOG_ITEMS.PATH,CATALOG_ITEMS.CLASS,CATALOG_ITEMS.FAMILY "
    "FROM USERS_INVENTORY_ITEMS INNER JOIN CATALOG_ITEMS ON CATALOG_ITEMS.ID = USERS_INVENTORY_ITEMS.CATALOG_ITEM_ID "
    "WHERE USERS_INVENTORY_ITEMS.USER_ID = ?;";

// CREATED_AT is not in the update list, so a conflict keeps the stored creation time. With 5
// stored, the guarded form below lets 7 in but leaves the whole row, flag included, for 5 or 3;
// the replacing form takes 3. This string must stay above the two built from it, since these
// strings are initialised in the order they are defined.
const std::string kUpsertHead =
    "INSERT INTO USERS_INVENTORY_ITEMS(USER_ID,CATALOG_ITEM_ID,AMOUNT,CREATED_AT,UPDATED_AT,TOKEN,IS_DIRTY) "
    "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (USER_ID, CATALOG_ITEM_ID) DO UPDATE SET "
    "AMOUNT = excluded.AMOUNT,UPDATED_AT = excluded.UPDATED_AT,TOKEN = excluded.TOKEN,IS_DIRTY = excluded.IS_DIRTY";
// An amount only grows: the stored row changes only for a greater one.
const std::string kUpsertItem = kUpsertHead + " WHERE AMOUNT < excluded.AMOUNT;";
// A row that failed its check is no amount of the player's: the cloud's takes its place.
const std::string kReplaceItem = kUpsertHead + ";";
}  // namespace

LocalInventoryItemsRepository::LocalInventoryItemsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<LocalInventoryItemFromCursorMapper> localInventoryItemFromCursorMapper)
    : _database(std::move(database)), _localInventoryItemFromCursorMapper(std::move(localInventoryItemFromCursorMapper)) {
    // The members are tested because the parameters were moved from.
    if (!_database) throw Platform::ArgumentNullException("database");
    if (!_localInventoryItemFromCursorMapper) throw Platform::ArgumentNullException("localInventoryItemFromCursorMapper");
}

void LocalInventoryItemsRepository::AddOrUpdateLocalInventoryItems(const std::vector<LocalInventoryItemRawData>& items) {
    Upsert(items, kUpsertItem);
}

void LocalInventoryItemsRepository::SetLocalInventoryItemsDirty(const std::string& userId, bool isDirty) {
    // Touches the user's rows whatever their token or amount; a single statement needs no
    // surrounding transaction.
    _database->Execute("UPDATE USERS_INVENTORY_ITEMS SET IS_DIRTY = ? WHERE USER_ID = ?;", Flag(isDirty), userId);
}

std::vector<LocalInventoryItem> LocalInventoryItemsRepository::GetDirtyLocalInventoryItems(const std::string& userId) {
    // Bound in the order of the question marks: the language in the join comes before the user in
    // the WHERE clause.
    return _database->Fetch(kSelectDirtyItems, *_localInventoryItemFromCursorMapper, std::string("en"), userId);
}

void LocalInventoryItemsRepository::ClearLocalInventoryItemsDirty(const std::string& userId,
                                                                  const std::vector<LocalInventoryItem>& sent) {
    // One transaction covers the whole list; an empty list runs no update.
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        // A row read at amount 5 carries the token for 5. If it has since risen to 7 with a new
        // token, the update matches nothing and the flag stays set.
        for (const auto& row : sent)
            database.Execute(
                "UPDATE USERS_INVENTORY_ITEMS SET IS_DIRTY = 0 WHERE USER_ID = ? AND CATALOG_ITEM_ID = ? AND TOKEN = ?;",
                userId, row.InventoryItem().CatalogItem().Id(), row.Token());
    });
}

std::vector<LocalInventoryItem> LocalInventoryItemsRepository::GetLocalInventoryItems(const std::string& userId) {
    // The inner join leaves out a row whose catalog item does not exist.
    return _database->Fetch(kSelectItems, *_localInventoryItemFromCursorMapper, userId);
}

void LocalInventoryItemsRepository::ReplaceLocalInventoryItems(const std::vector<LocalInventoryItemRawData>& items) {
    Upsert(items, kReplaceItem);
}

void LocalInventoryItemsRepository::MarkAllLocalInventoryItemsDirty(const std::string& userId,
                                                                    const ILocalInventoryItemAuthenticator& authenticator) {
    // Passes three callbacks to the shared helper: read the user's rows, check a row's token, and
    // flag one row.
    Core::Database::MarkCleanRowsDirty<LocalInventoryItem>(
        *_database, {[&] { return GetLocalInventoryItems(userId); },
                     [&](const LocalInventoryItem& row) { return authenticator.IsAuthentic(row); },
                     [&](Core::Database::IDatabase& database, const LocalInventoryItem& row) {
                         // Matching the token too means that a row rewritten with another token
                         // since it was read is not flagged.
                         database.Execute("UPDATE USERS_INVENTORY_ITEMS SET IS_DIRTY = 1 WHERE USER_ID = ? AND "
                                          "CATALOG_ITEM_ID = ? AND TOKEN = ?;",
                                          userId, row.InventoryItem().CatalogItem().Id(), row.Token());
                     }});
}

void LocalInventoryItemsRepository::Upsert(const std::vector<LocalInventoryItemRawData>& items, const std::string& sql) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        // The arguments follow the column list of kUpsertHead, so the times come before the token;
        // a reordering of either must be matched in the other.
        for (const auto& item : items)
            database.Execute(sql, item.UserId(), item.CatalogItemId(), item.Amount(), item.CreatedAt(),
                             item.UpdatedAt(), item.Token(), Flag(item.IsDirty()));
    });
}

}  // namespace Korvashane::Vesk::Data::Inventory::Local
