#pragma once
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

class LocalWalletAuthenticator final : public ILocalWalletAuthenticator {
public:
    std::string CreateToken(const Core::Entities::Wallet& wallet) const override;
    std::string CreateToken(const std::string& currencyId, std::int64_t balance) const;
    bool IsAuthentic(const LocalWallet& localWallet) const override;
    bool IsAuthentic(const Core::Entities::Wallet& wallet, const std::string& token) const override;
    bool IsAuthentic(const std::string& currencyId, std::int64_t balance, const std::string& token) const;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
