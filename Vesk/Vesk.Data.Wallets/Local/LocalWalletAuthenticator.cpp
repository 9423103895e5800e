#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletTokenSource.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

std::string LocalWalletAuthenticator::CreateToken(const Core::Entities::Wallet& wallet) const {
    return CreateToken(wallet.CurrencyId(), wallet.Balance());
}

std::string LocalWalletAuthenticator::CreateToken(const std::string& currencyId, std::int64_t balance) const {
    return Core::Identifier::CreateToken(LocalWalletTokenSource(currencyId, balance));
}

bool LocalWalletAuthenticator::IsAuthentic(const LocalWallet& localWallet) const {
    return IsAuthentic(localWallet.Wallet(), localWallet.Token());
}

bool LocalWalletAuthenticator::IsAuthentic(const Core::Entities::Wallet& wallet,
                                           const std::string& token) const {
    return IsAuthentic(wallet.CurrencyId(), wallet.Balance(), token);
}

bool LocalWalletAuthenticator::IsAuthentic(const std::string& currencyId, std::int64_t balance,
                                           const std::string& token) const {
    return Core::Identifier::IsTokenValid(token, LocalWalletTokenSource(currencyId, balance));
}

}  // namespace Korvashane::Vesk::Data::Wallets::Local
