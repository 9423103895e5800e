#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletsRepository.h"

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"

namespace Korvashane::Vesk::Data::Wallets::Local {

namespace {
std::int32_t Flag(bool value) { return value ? 1 : 0; }
}  // namespace

LocalWalletsRepository::LocalWalletsRepository(std::shared_ptr<Core::Database::IDatabase> database,
                                               std::unique_ptr<LocalWalletFromCursorMapper> localWalletFromCursorMapper)
    : _database(std::move(database)), _localWalletFromCursorMapper(std::move(localWalletFromCursorMapper)) {
    if (!_database) throw Platform::ArgumentNullException("database");
    if (!_localWalletFromCursorMapper) throw Platform::ArgumentNullException("localWalletFromCursorMapper");
}

std::optional<LocalWallet> LocalWalletsRepository::GetLocalWallet(const std::string& userId,
                                                                  const std::string& currencyId) {
    auto rows = _database->Fetch("SELECT * FROM WALLETS WHERE USER_ID = ? AND CURRENCY_ID = ?;",
                                 *_localWalletFromCursorMapper, userId, currencyId);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::vector<LocalWallet> LocalWalletsRepository::GetLocalWallets(const std::string& userId) {
    return _database->Fetch("SELECT * FROM WALLETS WHERE USER_ID = ?;", *_localWalletFromCursorMapper, userId);
}

void LocalWalletsRepository::AddOrIgnoreLocalWallets(const std::vector<LocalWallet>& localWallets) {
    WriteBatch(localWallets, [this](const LocalWallet& row) {
        const auto& wallet = row.Wallet();
        _database->Execute("INSERT OR IGNORE INTO WALLETS(USER_ID,CURRENCY_ID,BALANCE,TOKEN,IS_DIRTY) VALUES (?,?,?,?,?);",
                           wallet.UserId(), wallet.CurrencyId(), wallet.Balance(), row.Token(), Flag(row.IsDirty()));
    });
}

void LocalWalletsRepository::UpdateLocalWallets(const std::vector<LocalWallet>& localWallets) {
    WriteBatch(localWallets, [this](const LocalWallet& row) {
        const auto& wallet = row.Wallet();
        _database->Execute("UPDATE WALLETS SET BALANCE = ?,TOKEN = ?,IS_DIRTY = ? WHERE USER_ID = ? AND CURRENCY_ID = ?;",
                           wallet.Balance(), row.Token(), Flag(row.IsDirty()), wallet.UserId(), wallet.CurrencyId());
    });
}

void LocalWalletsRepository::SetLocalWalletsDirty(const std::string& userId, bool isDirty) {
    _database->Execute("UPDATE WALLETS SET IS_DIRTY = ? WHERE USER_ID = ?;", Flag(isDirty), userId);
}

void LocalWalletsRepository::ClearLocalWalletsDirty(const std::vector<LocalWallet>& sent) {
    WriteBatch(sent, [this](const LocalWallet& row) {
        const auto& wallet = row.Wallet();
        _database->Execute("UPDATE WALLETS SET IS_DIRTY = 0 WHERE USER_ID = ? AND CURRENCY_ID = ? AND TOKEN = ?;",
                           wallet.UserId(), wallet.CurrencyId(), row.Token());
    });
}

void LocalWalletsRepository::MarkAllLocalWalletsDirty(const std::string& userId,
                                                      const ILocalWalletAuthenticator& authenticator) {
    Core::Database::MarkCleanRowsDirty<LocalWallet>(
        *_database, {[&] { return GetLocalWallets(userId); },
                     [&](const LocalWallet& row) { return authenticator.IsAuthentic(row); },
                     [](Core::Database::IDatabase& database, const LocalWallet& row) {
                         database.Execute(
                             "UPDATE WALLETS SET IS_DIRTY = 1 WHERE USER_ID = ? AND CURRENCY_ID = ? AND TOKEN = ?;",
                             row.Wallet().UserId(), row.Wallet().CurrencyId(), row.Token());
                     }});
}

void LocalWalletsRepository::WriteBatch(const std::vector<LocalWallet>& localWallets,
                                        const std::function<void(const LocalWallet&)>& writeRow) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase&) {
        for (const auto& row : localWallets) writeRow(row);
    });
}

}  // namespace Korvashane::Vesk::Data::Wallets::Local
