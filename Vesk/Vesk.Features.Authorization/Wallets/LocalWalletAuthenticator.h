#pragma once
// Tokens of wallet rows and whether a row is the one this device wrote.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Wallet.h"
#include "Vesk/Vesk.Features.Authorization/Wallets/LocalWallet.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

class LocalWalletAuthenticator {
public:
    static std::string CreateToken(const Core::Entities::Wallet& wallet);
    static std::string CreateToken(const std::string& currencyId, std::int64_t balance);
    static bool IsAuthentic(const LocalWallet& localWallet);
    static bool IsAuthentic(const Core::Entities::Wallet& wallet, const std::string& token);
    static bool IsAuthentic(const std::string& currencyId, std::int64_t balance, const std::string& token);
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
