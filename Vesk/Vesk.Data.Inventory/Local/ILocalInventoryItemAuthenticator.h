#pragma once
// Tokens of inventory rows and whether a row is the one this device wrote.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItem.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

class ILocalInventoryItemAuthenticator {
public:
    virtual ~ILocalInventoryItemAuthenticator() = default;
    virtual std::string CreateToken(const std::string& catalogItemId, std::int32_t amount) const = 0;
    virtual bool IsAuthentic(const LocalInventoryItem& localInventoryItem) const = 0;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
