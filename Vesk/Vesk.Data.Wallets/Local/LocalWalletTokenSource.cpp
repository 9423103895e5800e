#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletTokenSource.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

LocalWalletTokenSource::LocalWalletTokenSource(std::string currencyId, std::int64_t balance)
    : _currencyId(std::move(currencyId)), _balance(balance) {}

std::string LocalWalletTokenSource::ToString() const { return _currencyId + "-" + std::to_string(_balance); }

}  // namespace Korvashane::Vesk::Data::Wallets::Local
