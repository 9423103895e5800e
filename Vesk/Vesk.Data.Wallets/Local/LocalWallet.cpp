#include "Vesk/Vesk.Data.Wallets/Local/LocalWallet.h"

#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

LocalWallet::LocalWallet(Core::Entities::Wallet wallet, std::string token, bool isDirty)
    : _wallet(std::move(wallet)), _token(std::move(token)), _isDirty(isDirty) {}

std::string LocalWallet::ToString() const {
    return Core::Entities::EntityText::Quoted(_wallet, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Wallets::Local
