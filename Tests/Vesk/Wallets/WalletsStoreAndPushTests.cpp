/*
 * Checks how wallets are added and updated locally, and how the push carries them to the cloud.
 * Rows are stored through the repository, pushed by the real use case, and then compared on both
 * sides: the documents in the cloud and the dirty flags left behind. The flags link the two, since
 * they decide what the next push sends.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>

#include "Platform/Cloud/CloudApp.h"
#include "Tests/Vesk/Wallets/WalletsFixture.h"
#include "Vesk/Vesk.Data.Wallets/Remote/RemoteWalletFromDocumentMapper.h"
#include "Vesk/Vesk.Domain.Users/PushUserWalletsUseCase.h"

namespace WalletsTests {
namespace {

class WalletsStoreTest : public WalletsFixture {
protected:
    // Assembles the use case from the same repository the tests fill, and runs it to its end. The
    // result is 0 on success, also when there is nothing to push, and -1 when the write fails.
    std::int32_t Push() {
        VK::Domain::Users::PushUserWalletsUseCase push(
            repository, remoteModule->GetRemoteWalletsRepositoryProvider()->Provide(),
            localModule->GetLocalWalletAuthenticatorProvider()->Provide());
        return Run(push.Execute(VK::Domain::UserIdArgument(userId)));
    }
    // Reads the user's cloud wallets as balances by currency. Each document is also checked on the
    // way: it must map to a clean wallet of this user and have its currency as document id. The
    // map is sorted, so comparisons don't depend on the order in which documents arrive.
    std::map<std::string, std::int64_t> CloudBalances() {
        std::map<std::string, std::int64_t> balances;
        VK::Data::Wallets::Remote::RemoteWalletFromDocumentMapper mapper;
        for (const auto& document : CloudWallets()) {
            auto wallet = mapper.Map(document);
            EXPECT_FALSE(wallet.IsDirty()) << wallet.ToString();
            EXPECT_EQ(wallet.Wallet().UserId(), userId);
            EXPECT_EQ(wallet.Wallet().CurrencyId(), document->GetDocumentId());
            balances[document->GetDocumentId()] = wallet.Wallet().Balance();
        }
        return balances;
    }
};

TEST_F(WalletsStoreTest, AddOrIgnoreKeepsTheFirstRowAndUpdateCreatesNone) {
    Store("coins", 100);
    // The three rows each meet a different fate: coins already exists and is ignored, ruby has no
    // currency and is refused, and gems is new. Gems comes after ruby so that its presence proves
    // the batch went on.
    repository->AddOrIgnoreLocalWallets({LocalWallet(Wallet(userId, "coins", 999), "X", false),
                                         LocalWallet(Wallet(userId, "ruby", 5), "X", true),
                                         LocalWallet(Wallet(userId, "gems", 7), "Y", false)});
    EXPECT_EQ(Row("coins").Wallet().Balance(), 100);
    EXPECT_EQ(Row("gems").Wallet().Balance(), 7) << "a refused row (no such currency) does not stop the batch";
    EXPECT_FALSE(repository->GetLocalWallet(userId, "ruby").has_value());

    // The currency stars exists but has no wallet, so its update must change nothing rather than
    // insert a row. The token "Z" is stored as given; the repository doesn't check it.
    repository->UpdateLocalWallets({LocalWallet(Wallet(userId, "coins", 40), "Z", false),
                                    LocalWallet(Wallet(userId, "stars", 9), "Z", true)});
    EXPECT_EQ(Row("coins").Wallet().Balance(), 40);
    EXPECT_EQ(Row("coins").Token(), "Z");
    EXPECT_FALSE(Row("coins").IsDirty());
    EXPECT_FALSE(repository->GetLocalWallet(userId, "stars").has_value());
    EXPECT_EQ(repository->GetLocalWallets(userId).size(), 2u);
    EXPECT_TRUE(repository->GetLocalWallets("someone-else").empty());
}

// The wallet with the wrong token is left out of the cloud, yet its dirty flag is cleared like the
// others, so it isn't considered again on the next push.
TEST_F(WalletsStoreTest, PushSendsDirtyAuthenticWalletsInOneBatchAndClearsEveryFlag) {
    Store("coins", 150);
    Store("gems", 20, /*authentic=*/false);
    Store("stars", 3);
    EXPECT_EQ(Push(), 0);
    EXPECT_EQ(CloudBalances(), (std::map<std::string, std::int64_t>{{"coins", 150}, {"stars", 3}}))
        << "a tampered wallet is never sent";
    for (const auto& row : repository->GetLocalWallets(userId)) EXPECT_FALSE(row.IsDirty()) << row.ToString();

    // Cleared so that the message found below must come from the second push.
    log.Clear();
    EXPECT_EQ(Push(), 0);
    EXPECT_TRUE(log.Contains("Nothing to push: all users wallets are clean!"));
}

TEST_F(WalletsStoreTest, PushWhoseWriteFailsLeavesTheSentWalletsDirtyForTheNextPush) {
    Store("coins", 150);
    Store("stars", 3);
    // Makes the batch commit fail for the first push; the second one succeeds without anything
    // being reset here.
    Platform::Cloud::CloudApp::DefaultInstance()->InjectFailure(Platform::Cloud::CloudOperation::CommitBatch,
                                                                Platform::Cloud::CloudErrorCode::Unavailable);
    // The failure comes back as a status and a logged warning, not as an exception.
    EXPECT_EQ(Push(), -1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Push users wallets error: "));
    EXPECT_TRUE(CloudBalances().empty()) << "one batch: nothing of it is written";
    EXPECT_TRUE(Row("coins").IsDirty());
    EXPECT_TRUE(Row("stars").IsDirty());

    // Both wallets go out now because the failed push left their flags set; clearing them before
    // the commit would have lost the changes.
    EXPECT_EQ(Push(), 0);
    EXPECT_EQ(CloudBalances().size(), 2u);
}

}  // namespace
}  // namespace WalletsTests
