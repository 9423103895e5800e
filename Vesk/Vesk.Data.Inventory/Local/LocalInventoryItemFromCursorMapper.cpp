/*
 * Builds a LocalInventoryItem from the inside out: catalog item, then inventory item, then the row
 * with its token and dirty flag. The columns come from two tables, so the query must select both
 * sets under the names in the schemes.
 */
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/CatalogItemsScheme.h"
#include "Vesk/Vesk.Core.Database/Scheme/UsersInventoryItemsScheme.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

using Core::Database::Scheme::CatalogItemsScheme;
using Core::Database::Scheme::UsersInventoryItemsScheme;

LocalInventoryItem LocalInventoryItemFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    // The id is read from the inventory row's own column, so the query need not select the catalog
    // table's id.
    Core::Entities::CatalogItem catalogItem(
        cursor.GetString(UsersInventoryItemsScheme::CatalogItemId), cursor.GetString(CatalogItemsScheme::Path),
        cursor.GetString(CatalogItemsScheme::Class), cursor.GetString(CatalogItemsScheme::Family));
    // catalogItem is moved from here and must not be read afterwards.
    Core::Entities::InventoryItem item(cursor.GetString(UsersInventoryItemsScheme::UserId), std::move(catalogItem),
                                       cursor.GetInt(UsersInventoryItemsScheme::Amount),
                                       cursor.GetLong(UsersInventoryItemsScheme::CreatedAt),
                                       cursor.GetLong(UsersInventoryItemsScheme::UpdatedAt));
    return LocalInventoryItem(std::move(item), cursor.GetString(UsersInventoryItemsScheme::Token),
                              cursor.GetBool(UsersInventoryItemsScheme::IsDirty));
}

}  // namespace Korvashane::Vesk::Data::Inventory::Local
