#pragma once
// Tokens of wallet rows and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/Wallet.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWallet.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

class ILocalWalletAuthenticator {
public:
    virtual ~ILocalWalletAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::Wallet& wallet) const = 0;
    virtual bool IsAuthentic(const LocalWallet& localWallet) const = 0;
    virtual bool IsAuthentic(const Core::Entities::Wallet& wallet, const std::string& token) const = 0;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
