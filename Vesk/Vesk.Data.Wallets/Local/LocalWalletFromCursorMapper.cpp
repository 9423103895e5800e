#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/WalletsScheme.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

using Core::Database::Scheme::WalletsScheme;

LocalWallet LocalWalletFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    Core::Entities::Wallet wallet(cursor.GetString(WalletsScheme::UserId), cursor.GetString(WalletsScheme::CurrencyId),
                                  cursor.GetLong(WalletsScheme::Balance));
    return LocalWallet(std::move(wallet), cursor.GetString(WalletsScheme::Token),
                       cursor.GetBool(WalletsScheme::IsDirty));
}

}  // namespace Korvashane::Vesk::Data::Wallets::Local
