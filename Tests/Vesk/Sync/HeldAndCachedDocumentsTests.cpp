// A pull stores nothing the server has not confirmed: documents holding a write the client has
// not sent yet, and documents the client answered from its cache, are left for a later pull.
#include <gtest/gtest.h>

#include <functional>

#include "Tests/Vesk/Sync/SyncFixture.h"

namespace SyncTests {
namespace {

// Each case writes one document through a device's own cloud client, pulls it while the client
// still reports it as unconfirmed, and expects no row in the device's database. The server is then
// allowed to answer, the same pull runs again, and exactly one row must appear. The cases supply
// the write, the pull, the row count and the client's own view as functions, so a single test body
// can drive them all. That body runs the whole list once per mode, with a new device, player and
// stack for every round.
enum class Unconfirmed { HeldWrite, FromCache };

// The write hands back its task instead of waiting for it, because the held mode has to pull while
// that task is still outstanding.
struct PullCase {
    const char* name;
    // Writes the player's document through this device's client.
    std::function<Platform::Async::Task<>(SyncStack&, const std::string& userId)> write;
    // Pulls it with the device's own pull.
    std::function<void(SyncStack&)> pull;
    // How many rows of it the device holds.
    std::function<std::int64_t(TestSupport::VeskInstallation&, const std::string& userId)> rows;
    // Whether the client's own read of the collection sees it unconfirmed.
    std::function<bool(SyncStack&, const std::string& userId)> seenUnconfirmed;
};

std::int64_t Rows(TestSupport::VeskInstallation& installation, const std::string& table, const std::string& userId) {
    return installation.Count("SELECT COUNT(*) AS V FROM " + table + " WHERE USER_ID = '" + userId + "';");
}

// The two day cases share their write, row count and view, and differ only in the service call
// that pulls: one asks for January 2026, the other for 10 January alone.
std::vector<PullCase> Cases() {
    using Run = TestSupport::VeskInstallation;
    auto dayWrite = [](SyncStack& stack, const std::string& userId) {
        return stack.dc.remote->GetRemoteDcDayResultsRepositoryProvider()->Provide()->AddOrUpdateRemoteDcDaysResults(
            userId, {DcDayResult(userId, DayKey(2026, 1, 10), 100, true, 1, 1)});
    };
    auto dayRows = [](TestSupport::VeskInstallation& installation, const std::string& userId) {
        return Rows(installation, "DAILY_CHALLENGES_DAYS_RESULTS", userId);
    };
    auto daySeen = [](SyncStack& stack, const std::string& userId) {
        auto days = Run::Run(stack.dc.remote->GetRemoteDcDayResultsRepositoryProvider()->Provide()->GetRemoteDcDaysResults(
            userId, DayKey(2026, 1, 1), DayKey(2026, 2, 1)));
        // The size is tested first, so an empty answer gives false instead of indexing into
        // nothing. A document that is present but already confirmed gives false too.
        return days.size() == 1 && days[0].IsDirty();
    };
    return {
        {"the days of a month", dayWrite,
         [](SyncStack& stack) { Run::Run(stack.service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote)); },
         dayRows, daySeen},
        {"one day", dayWrite,
         [](SyncStack& stack) { Run::Run(stack.service->GetDailyChallengeResult(Utc(2026, 1, 10), DataSource::Remote)); },
         dayRows, daySeen},
        {"the months",
         [](SyncStack& stack, const std::string& userId) {
             return stack.dc.remote->GetRemoteDcMonthsSummariesRepositoryProvider()
                 ->Provide()
                 ->AddOrUpdateRemoteDcMonthsSummaries(
                     userId, {DR::RemoteDcMonthSummary(DcMonthResult(userId, MonthKey(2026, 1), 1,
                                                                     DcMonthState::InProgress, 31, 3, 0, 1, 1),
                                                       false, false)});
         },
         [](SyncStack& stack) { Run::Run(stack.service->GetDailyChallengesMonthlySummaries(DataSource::Remote)); },
         [](TestSupport::VeskInstallation& installation, const std::string& userId) {
             return Rows(installation, "DAILY_CHALLENGES_MONTHS_RESULTS", userId);
         },
         [](SyncStack& stack, const std::string& userId) {
             auto months = Run::Run(
                 stack.dc.remote->GetRemoteDcMonthsSummariesRepositoryProvider()->Provide()->GetRemoteDcMonthsSummaries(
                     userId));
             return months.size() == 1 && months[0].IsDirty();
         }},
        {"the inventory",
         [](SyncStack& stack, const std::string& userId) {
             return stack.remoteInventory->GetRemoteInventoryItemsRepositoryProvider()
                 ->Provide()
                 ->AddOrUpdateRemoteInventoryItems(userId, {DI::Remote::RemoteInventoryItem(userId, "sync-item", 4, 1, 1, true)});
         },
         [](SyncStack& stack) {
             // A pull receives no user id, so this one takes it from the device's client gateway;
             // the other cases go through the service, which is not given one either.
             auto pull = stack.InventoryPull();
             Run::Run(pull->Execute(VK::Domain::UserIdArgument(
                 stack.dc.client->GetClientGatewayProvider()->Provide()->GetUserId())));
         },
         [](TestSupport::VeskInstallation& installation, const std::string& userId) {
             return Rows(installation, "USERS_INVENTORY_ITEMS", userId);
         },
         [](SyncStack& stack, const std::string& userId) {
             auto items = Run::Run(
                 stack.remoteInventory->GetRemoteInventoryItemsRepositoryProvider()->Provide()->GetRemoteInventoryItems(userId));
             return items.size() == 1 && items[0].IsDirty();
         }},
    };
}

class HeldAndCachedDocumentsTest : public TestSupport::VeskInstallationsFixture {
protected:
    void TearDown() override {
        // A failed ASSERT leaves the test body before its own reset, so the stack is dropped here
        // ahead of the base teardown. After a full run it is already null and this does nothing.
        stack.reset();
        VeskInstallationsFixture::TearDown();
    }
    std::unique_ptr<SyncStack> stack;
    TestSupport::LogCapture log;
};

TEST_F(HeldAndCachedDocumentsTest, APullStoresNoDocumentTheServerHasNotConfirmed) {
    // Not restarted for the second mode: with four cases, held writes use device1 to device4 and
    // cached reads device5 to device8.
    int n = 0;
    for (auto mode : {Unconfirmed::HeldWrite, Unconfirmed::FromCache}) {
        for (const auto& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + (mode == Unconfirmed::HeldWrite ? ", held write" : ", from the cache"));
            // A player of its own, so no document of an earlier case is in the way.
            ++n;
            TestSupport::VeskInstallation device(temp / ("device" + std::to_string(n)), "feed" + std::to_string(n));
            auto userId = StartPlayer(device, stack);
            device.Database()->Execute(
                "INSERT OR IGNORE INTO CATALOG_ITEMS(ID, CLASS, FAMILY, PATH) VALUES('sync-item', 'bottle', 'f', 'p');");
            auto app = Platform::Cloud::CloudApp::DefaultInstance();

            // Filled only in the held mode, and later also decides which of the two switches has
            // to be undone.
            std::optional<Platform::Async::Task<>> held;
            if (mode == Unconfirmed::HeldWrite) {
                app->HoldWrites();
                // Kept and not awaited, since the write is released only after the first pull.
                held = c.write(*stack, userId);
            } else {
                // The cache must be on before the write, so the finished write leaves a document
                // there to answer from. Only then are reads switched to it.
                app->KeepCache(true);
                Run(c.write(*stack, userId));
                app->ServeFromCache(true);
            }
            // Without this check, the zero rows expected below would also pass if the client saw
            // no document at all.
            ASSERT_TRUE(c.seenUnconfirmed(*stack, userId)) << "the client shows the document unconfirmed";
            c.pull(*stack);
            EXPECT_EQ(c.rows(device, userId), 0) << "nothing stored of an unconfirmed document";

            if (held) {
                // Release comes before the wait, which would otherwise be for a write still being
                // held.
                app->ReleaseWrites();
                Run(*held);
            } else {
                app->ServeFromCache(false);
            }
            c.pull(*stack);
            // Also shows that the skipped pull did not mark the document as dealt with.
            EXPECT_EQ(c.rows(device, userId), 1) << "stored once the server answers for it";
            // The stack goes first, then the device's cores, so nothing of this round is left when
            // the next one starts its player.
            stack.reset();
            device.databaseCore.reset();
            device.cloudCore.reset();
        }
    }
}

}  // namespace
}  // namespace SyncTests
