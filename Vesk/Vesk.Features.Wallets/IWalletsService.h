#pragma once
namespace Korvashane::Vesk::Features::Wallets {

// The wallets feature; it offers no operation yet.
class IWalletsService {
public:
    virtual ~IWalletsService() = default;
};

}  // namespace Korvashane::Vesk::Features::Wallets
