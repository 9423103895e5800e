#pragma once
#include <functional>
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

class LocalWalletsRepository final : public ILocalWalletsRepository {
public:
    LocalWalletsRepository(std::shared_ptr<Core::Database::IDatabase> database,
                           std::unique_ptr<LocalWalletFromCursorMapper> localWalletFromCursorMapper);

    std::optional<LocalWallet> GetLocalWallet(const std::string& userId, const std::string& currencyId) override;
    std::vector<LocalWallet> GetLocalWallets(const std::string& userId) override;
    void AddOrIgnoreLocalWallets(const std::vector<LocalWallet>& localWallets) override;
    void UpdateLocalWallets(const std::vector<LocalWallet>& localWallets) override;
    void SetLocalWalletsDirty(const std::string& userId, bool isDirty) override;
    void ClearLocalWalletsDirty(const std::vector<LocalWallet>& sent) override;
    void MarkAllLocalWalletsDirty(const std::string& userId, const ILocalWalletAuthenticator& authenticator) override;

private:
    // One transaction around the rows; a failure rolls it back and is raised as an
    // AggregateException holding it.
    void WriteBatch(const std::vector<LocalWallet>& localWallets,
                    const std::function<void(const LocalWallet&)>& writeRow);

    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<LocalWalletFromCursorMapper> _localWalletFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local
