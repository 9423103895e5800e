#pragma once
// The WALLETS rows, as sign-in uses them. The batch writes run in one transaction.
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Authorization/Wallets/LocalWallet.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

class ILocalWalletsRepository {
public:
    virtual ~ILocalWalletsRepository() = default;
    virtual std::vector<LocalWallet> GetLocalWallets(const std::string& userId) = 0;
    // Inserts each wallet whose user and currency have no row yet.
    virtual void AddOrIgnoreLocalWallets(const std::vector<LocalWallet>& localWallets) = 0;
    // Sets balance, token and dirty flag of each existing row.
    virtual void UpdateLocalWallets(const std::vector<LocalWallet>& localWallets) = 0;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
