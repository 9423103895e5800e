#pragma once
namespace Korvashane::Vesk::Features::Inventory::DI {

// The inventory feature module; its service is not handed out.
class IInventoryFeatureModule {
public:
    virtual ~IInventoryFeatureModule() = default;
};

}  // namespace Korvashane::Vesk::Features::Inventory::DI
