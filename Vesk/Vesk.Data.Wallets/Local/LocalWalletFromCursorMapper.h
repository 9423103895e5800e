#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWallet.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

// A WALLETS row with its token and dirty flag.
class LocalWalletFromCursorMapper final : public Core::IMapper<Core::Database::ICursor, LocalWallet> {
public:
    LocalWallet Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
