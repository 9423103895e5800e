/*
 * Checks what a balance edit stores, what it refuses and what it logs, running the real use case
 * over the fixture's wallet table. Each check stores a wallet with a matching or a wrong token,
 * edits it through one helper and reads the row back. Success must leave a dirty row with a valid
 * token, while a refusal arrives as an exception and must leave the row as it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>

#include "Tests/Vesk/Wallets/WalletsFixture.h"
#include "Vesk/Vesk.Core/Entities/NotEnoughBalanceException.h"
#include "Vesk/Vesk.Domain.Wallets/DI/WalletsDomainModule.h"

namespace WalletsTests {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMax, so negating it doesn't fit in 64 bits. That is the edge the
// last case of the table tries.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

enum class Outcome { Stored, NotEnoughBalance, OutOfRange };

// One row of the table below. When authentic is false the wallet is stored with a token that
// doesn't match its balance. The OutOfRange cases don't read result or message.
struct EditCase {
    const char* name;
    std::int64_t stored;
    bool authentic;
    std::int64_t delta;
    Outcome outcome;
    std::int64_t result;  // the new balance, or the balance the refusal names
    const char* message;  // of the refusal, when it names one
};

class EditBalanceTest : public WalletsFixture {
protected:
    // Builds a new domain module on each call, so edits share nothing but the stored rows. Returns
    // the use case's status, 0 for a stored edit; a refusal passes through as an exception.
    std::int32_t Edit(const std::string& currencyId, std::int64_t delta) {
        auto domain = VK::Domain::Wallets::DI::WalletsDomainModule(localModule);
        return domain.GetEditBalanceUseCaseProvider()->Provide()->Execute({userId, currencyId, delta});
    }
};

TEST_F(EditBalanceTest, EditsFollowTheBalanceRulesAndRefusalsChangeNothing) {
    // A tampered balance is replaced by zero before the delta is applied: 100 with a wrong token
    // plus 30 gives 30, not 130, and taking 1 from it is refused with balance 0. For overflow,
    // kMax - 10 plus 11 would be kMax + 1.
    const EditCase cases[] = {
        {"spending the whole balance leaves zero", 100, true, -100, Outcome::Stored, 0, nullptr},
        {"earning adds to the balance", 100, true, 50, Outcome::Stored, 150, nullptr},
        {"a tampered balance counts as zero", 100, false, 30, Outcome::Stored, 30, nullptr},
        {"the largest balance is reachable", 0, true, kMax, Outcome::Stored, kMax, nullptr},
        {"spending beyond the balance", 100, true, -101, Outcome::NotEnoughBalance, 100,
         "NotEnoughBalance - Balance:'100'; Delta: '-101';"},
        {"spending from a tampered balance", 100, false, -1, Outcome::NotEnoughBalance, 0,
         "NotEnoughBalance - Balance:'0'; Delta: '-1';"},
        {"a sum beyond 64 bits", kMax - 10, true, 11, Outcome::OutOfRange, 0, nullptr},
        {"the smallest delta has no magnitude", 100, true, kMin, Outcome::OutOfRange, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Store ignores a wallet that already exists, so without this delete each case would run
        // on the row the previous case left behind.
        first.Database()->Execute("DELETE FROM WALLETS;");
        // Stored clean, so a dirty flag seen afterwards can only come from the edit.
        Store("coins", c.stored, c.authentic, false);
        const auto before = Row("coins");
        log.Clear();

        switch (c.outcome) {
            case Outcome::Stored: {
                EXPECT_EQ(Edit("coins", c.delta), 0);
                auto after = Row("coins");
                EXPECT_EQ(after.Wallet().Balance(), c.result);
                EXPECT_TRUE(after.IsDirty()) << "the edit waits for the next push";
                EXPECT_TRUE(LocalWalletAuthenticator().IsAuthentic(after));
                // Goes straight to the next case; a break would only leave the switch and run the
                // unchanged-row checks below, which don't hold after a stored edit.
                continue;
            }
            case Outcome::NotEnoughBalance:
                // A try block instead of EXPECT_THROW, because the message and the balance in the
                // exception are checked too.
                try {
                    Edit("coins", c.delta);
                    ADD_FAILURE() << "no refusal";
                } catch (const VK::Core::Entities::NotEnoughBalanceException& e) {
                    EXPECT_STREQ(e.what(), c.message);
                    EXPECT_EQ(e.Balance(), c.result);
                }
                break;
            case Outcome::OutOfRange:
                EXPECT_THROW(Edit("coins", c.delta), Platform::ArgumentOutOfRangeException);
                break;
        }
        // Reached after refusals only. Comparing the token as well shows that a refused edit
        // doesn't re-sign a tampered row.
        auto after = Row("coins");
        EXPECT_EQ(after.Wallet().Balance(), before.Wallet().Balance());
        EXPECT_EQ(after.Token(), before.Token());
        EXPECT_FALSE(after.IsDirty());
    }
}

TEST_F(EditBalanceTest, ATamperedRowIsLoggedWithoutItsToken) {
    Store("coins", 100, false);
    // Read before the edit, which gives the row a new token; afterwards the one that must stay out
    // of the log would be gone.
    const auto storedToken = Row("coins").Token();
    EXPECT_EQ(Edit("coins", 30), 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[VLOG] Edit balance warning: '''" + userId +
                                                              "', 'coins', '100';', '***', 'True'' is not authentic!"));
    // Searches every captured line, so the token can't slip out through a message other than the
    // warning.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(storedToken), std::string::npos) << line.text;
    EXPECT_EQ(Row("coins").Wallet().Balance(), 30);
}

// The fixture creates the currency "gems" but no wallet for it, so the refusal is about the wallet
// and not about an unknown currency.
TEST_F(EditBalanceTest, AnEditOfACurrencyWithoutWalletIsRefused) {
    Store("coins", 100);
    try {
        Edit("gems", 5);
        ADD_FAILURE() << "no refusal";
    } catch (const VK::Core::Entities::NotEnoughBalanceException&) {
        ADD_FAILURE() << "the wrong refusal";
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "There are not wallet with currency id gems!");
    }
    EXPECT_FALSE(repository->GetLocalWallet(userId, "gems").has_value());
}

}  // namespace
}  // namespace WalletsTests
