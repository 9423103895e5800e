#include "Vesk/Vesk.Data.Wallets/Remote/RemoteWallet.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

RemoteWallet::RemoteWallet(Core::Entities::Wallet wallet, bool isDirty) : _wallet(std::move(wallet)), _isDirty(isDirty) {}

std::string RemoteWallet::ToString() const { return Core::Entities::EntityText::Quoted(_wallet, _isDirty); }

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
