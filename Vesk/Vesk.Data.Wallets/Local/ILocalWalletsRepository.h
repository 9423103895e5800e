#pragma once
// The WALLETS rows. Reads verify no token: callers check authenticity where it matters.
// The batch writes run in one transaction; a row the database refuses is skipped.
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWallet.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

class ILocalWalletsRepository {
public:
    virtual ~ILocalWalletsRepository() = default;
    virtual std::optional<LocalWallet> GetLocalWallet(const std::string& userId, const std::string& currencyId) = 0;
    virtual std::vector<LocalWallet> GetLocalWallets(const std::string& userId) = 0;
    // Inserts each wallet whose user and currency have no row yet.
    virtual void AddOrIgnoreLocalWallets(const std::vector<LocalWallet>& localWallets) = 0;
    // Sets balance, token and dirty flag of each existing row; creates none.
    virtual void UpdateLocalWallets(const std::vector<LocalWallet>& localWallets) = 0;
    virtual void SetLocalWalletsDirty(const std::string& userId, bool isDirty) = 0;
    // After the cloud acknowledged their write: clears the flag of each given wallet that still
    // holds the token it was sent with, in one transaction; one edited since stays dirty.
    virtual void ClearLocalWalletsDirty(const std::vector<LocalWallet>& sent) = 0;
    // Every clean wallet of the user whose token verifies, in one transaction; a wallet that
    // fails its check keeps its flag.
    virtual void MarkAllLocalWalletsDirty(const std::string& userId, const ILocalWalletAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
