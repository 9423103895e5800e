/*
 * Gives wallet tests one signed-in user and helpers that store, read and compare that user's
 * wallets. SetUp fills userId first, and the helpers use it for each row and cloud path. Local
 * rows pass through the real repository, while cloud wallets are read straight from storage, past
 * the remote module.
 */
#pragma once
// One installation made from the shipped seed, signed in to the cloud emulator, with its user
// and three currencies, and the real wallets modules over both.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/LocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/RemoteWalletsDataModule.h"

namespace WalletsTests {

namespace VK = Korvashane::Vesk;
using VK::Core::Entities::Wallet;
using VK::Data::Wallets::Local::LocalWallet;
using VK::Data::Wallets::Local::LocalWalletAuthenticator;

class WalletsFixture : public TestSupport::VeskInstallationsFixture {
protected:
    void SetUp() override {
        VeskInstallationsFixture::SetUp();
        userId = first.StartSignedIn();
        first.AddUser(userId);
        // A wallet row is refused when its currency doesn't exist, so these must be in place
        // before Store is called. They create no wallets themselves.
        for (const auto* currency : {"coins", "gems", "stars"})
            first.Database()->Execute("INSERT INTO CURRENCIES(ID, START_AMOUNT, TOKEN) VALUES(?, 100, 'T');",
                                      std::string(currency));
        localModule = std::make_shared<VK::Data::Wallets::Local::DI::LocalWalletsDataModule>(first.databaseCore);
        remoteModule = std::make_shared<VK::Data::Wallets::Remote::DI::RemoteWalletsDataModule>(first.cloudCore);
        repository = localModule->GetLocalWalletsRepositoryProvider()->Provide();
    }

    // A stored wallet; `authentic` false gives it the token of another balance.
    void Store(const std::string& currencyId, std::int64_t balance, bool authentic = true, bool isDirty = true) {
        Wallet wallet(userId, currencyId, balance);
        // The token depends on the currency and the balance. An unauthentic wallet of 100 gets the
        // token for 101, so balance must then be below the 64-bit maximum.
        auto token = LocalWalletAuthenticator().CreateToken(currencyId, authentic ? balance : balance + 1);
        // An existing wallet of the same currency is kept and the new one ignored; to replace a
        // row, delete it first.
        repository->AddOrIgnoreLocalWallets({LocalWallet(wallet, token, isDirty)});
    }
    // A missing row is recorded as a failure, but a default wallet is returned so the test can
    // carry on instead of reading an empty optional.
    LocalWallet Row(const std::string& currencyId) {
        auto row = repository->GetLocalWallet(userId, currencyId);
        EXPECT_TRUE(row.has_value()) << currencyId;
        return row.value_or(LocalWallet());
    }
    std::vector<std::shared_ptr<VK::Core::Cloud::IDocument>> CloudWallets() {
        return Run(first.cloudCore->GetCloudStorageProvider()->Provide()
                       ->CreateQuery("vesk_users/" + userId + "/wallets")
                       ->Execute());
    }

    TestSupport::LogCapture log;
    std::string userId;
    std::shared_ptr<VK::Data::Wallets::Local::DI::LocalWalletsDataModule> localModule;
    std::shared_ptr<VK::Data::Wallets::Remote::DI::RemoteWalletsDataModule> remoteModule;
    std::shared_ptr<VK::Data::Wallets::Local::ILocalWalletsRepository> repository;
};

}  // namespace WalletsTests
