#pragma once
namespace Korvashane::Vesk::Features::Inventory {

// The inventory feature; it offers no operation yet.
class IInventoryService {
public:
    virtual ~IInventoryService() = default;
};

}  // namespace Korvashane::Vesk::Features::Inventory
