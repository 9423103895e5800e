#pragma once
// The guarded fields of an inventory row: "{catalog item id}-{amount}". It holds no user id
// and no times, so a row keeps its token when its user is re-keyed.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Inventory::Local {

class LocalInventoryItemTokenSource {
public:
    LocalInventoryItemTokenSource(std::string catalogItemId, std::int32_t amount);
    std::string ToString() const;

private:
    std::string _catalogItemId;
    std::int32_t _amount;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
