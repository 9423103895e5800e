#pragma once
namespace Korvashane::Vesk::Features::Wallets::DI {

// The wallets feature module; its service is not handed out.
class IWalletsFeatureModule {
public:
    virtual ~IWalletsFeatureModule() = default;
};

}  // namespace Korvashane::Vesk::Features::Wallets::DI
