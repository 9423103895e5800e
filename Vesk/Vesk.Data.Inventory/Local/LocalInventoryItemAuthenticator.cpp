/*
 * Creates and checks row tokens, both over the same LocalInventoryItemTokenSource text, so the two
 * methods must keep building it alike.
 */
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemTokenSource.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

std::string LocalInventoryItemAuthenticator::CreateToken(const std::string& catalogItemId,
                                                         std::int32_t amount) const {
    return Core::Identifier::CreateToken(LocalInventoryItemTokenSource(catalogItemId, amount));
}

bool LocalInventoryItemAuthenticator::IsAuthentic(const LocalInventoryItem& localInventoryItem) const {
    const auto& item = localInventoryItem.InventoryItem();
    // Rebuilds the source from the row's present values: if a token was made for "sword-5" and the
    // amount is now 6, it is checked against "sword-6".
    return Core::Identifier::IsTokenValid(localInventoryItem.Token(),
                                          LocalInventoryItemTokenSource(item.CatalogItem().Id(), item.Amount()));
}

}  // namespace Korvashane::Vesk::Data::Inventory::Local
