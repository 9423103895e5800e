/*
 * Declares the authenticator that creates and checks tokens; it has no fields, so its const
 * methods share no state through the object.
 */
#pragma once
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemAuthenticator.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

class LocalInventoryItemAuthenticator final : public ILocalInventoryItemAuthenticator {
public:
    std::string CreateToken(const std::string& catalogItemId, std::int32_t amount) const override;
    bool IsAuthentic(const LocalInventoryItem& localInventoryItem) const override;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
