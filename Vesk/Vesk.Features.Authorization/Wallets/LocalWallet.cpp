/*
 * Moves the wallet and its token into the row and prints the row with the token masked.
 */
#include "Vesk/Vesk.Features.Authorization/Wallets/LocalWallet.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

LocalWallet::LocalWallet(Core::Entities::Wallet wallet, std::string token, bool isDirty)
    : _wallet(std::move(wallet)), _token(std::move(token)), _isDirty(isDirty) {}

std::string LocalWallet::ToString() const {
    // An empty token prints as '', any other as '***'.
    return "'" + _wallet.ToString() + "', '" + (_token.empty() ? "" : "***") + "', '" + (_isDirty ? "True" : "False") +
           "'";
}

}  // namespace Korvashane::Vesk::Data::Wallets::Local
