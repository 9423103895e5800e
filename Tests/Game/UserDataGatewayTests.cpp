/*
 * Checks how UserDataGateway keeps the player's values in the PreferenceStore and announces
 * changes to them. Writes go through the gateway and are read back through a second store on the
 * same file, so a value held only in memory would not pass. Odd values are put straight into the
 * shared store to see how the gateway reads them. The events belong to a static channel rather
 * than to a gateway object, so a test that subscribes must also unsubscribe.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Storage/FileWriter.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Game/GameTestSupport.h"
#include "Tests/Support/LogCapture.h"

namespace GameTests {
namespace {

using Platform::Storage::PreferenceStore;
using Keys = UserDataGateway::PrefsKeys;

class UserDataGatewayTest : public PrefsTest {};

// Nothing is written first, so each value here is the gateway's own answer for a missing key.
TEST_F(UserDataGatewayTest, FreshInstallationDefaults) {
    UserDataGateway user;
    EXPECT_EQ(user.Balance(), 0);
    EXPECT_EQ(user.UndoHintsCount(), 6);
    EXPECT_EQ(user.FreeAddBottleHintsCount(), 2);
    EXPECT_EQ(user.FreeLightbulbHintsCount(), 2);
    EXPECT_EQ(user.LastCompletedLevelIndex(), -1);
    EXPECT_EQ(user.LastCompletedLevelIndexOnStoreReview(), -1);
    EXPECT_EQ(user.GiftFillPercent(), 0);
    EXPECT_EQ(user.ActiveBottleStyleId(), "Bottle_01");
    EXPECT_EQ(user.ActiveBackgroundStyleId(), "Background_01");
    // The default style counts as collected although nothing was collected.
    EXPECT_EQ(user.CollectedBottlesStylesIds(), std::vector<std::string>{"Bottle_01"});
    EXPECT_EQ(user.CollectedBackgroundsStylesIds(), std::vector<std::string>{"Background_01"});
    EXPECT_EQ(user.NextAdRewardAvailable(), UserDataGateway::MinDate);
    EXPECT_EQ(user.NextFortuneWheelSpinCountUpdate(), UserDataGateway::MinDate);
    EXPECT_FALSE(user.IsUserRatedApp());
    EXPECT_EQ(user.TakenGiftsCounter() + user.OpenedChestsCounter() + user.PurchasedBottlesCount() +
                  user.PurchasedBackgroundsCount() + user.FortuneWheelFreeSpinCount() +
                  user.FortuneWheelAvailableSpinCount() + user.AdRewardCompletedLevelsCount(),
              0);
}

// The keys are spelled out instead of taken from PrefsKeys. A changed constant would leave a
// player's stored values behind under the old key, and this test would fail.
TEST_F(UserDataGatewayTest, ValuesGoToTheirKeysAndReachTheFileAtOnce) {
    UserDataGateway user;
    user.SetBalance(125);
    user.SetUndoHintsCount(3);
    user.SetLastCompletedLevelIndex(41);
    user.SetTakenGiftsCounter(2);
    user.SetIsUserRatedApp(true);
    user.SetActiveBottleStyleId("Bottle_07");
    user.SetNextAdRewardAvailable(std::chrono::sys_seconds(std::chrono::seconds(1767225600)));
    user.CollectBottleStyleId("Bottle_03");

    // A second store on the same file sees everything without any explicit save.
    PreferenceStore disk(PreferenceStore::Instance().FilePath());
    EXPECT_EQ(disk.GetInt("kv-tl-f-g-balance"), 125);
    EXPECT_EQ(disk.GetInt("kv-tl-f-g-UndoHintsCount"), 3);
    EXPECT_EQ(disk.GetInt("kv-tl-f-g-last-completed-level-index"), 41);
    EXPECT_EQ(disk.GetInt("kv-tl-f-g-taken-gifts-counter"), 2);
    // A flag is stored as an integer, 1 for true.
    EXPECT_EQ(disk.GetInt("kv-tl-f-g-is-user-rated-app"), 1);
    EXPECT_EQ(disk.GetString("kv-tl-f-g-active-bottle-style-id"), "Bottle_07");
    // Times are stored as text holding the seconds since the epoch.
    EXPECT_EQ(disk.GetString("kv-tl-f-g-NextAdRewardAvailableTimestamp"), "1767225600");
    // Each collected id is followed by the separator. The default style is not in the file;
    // reading adds it at the end, as the last check shows.
    EXPECT_EQ(disk.GetString("kv-tl-f-g-collected-bottles-styles-ids"), "Bottle_03|");
    EXPECT_EQ(user.NextAdRewardAvailable().time_since_epoch().count(), 1767225600);
    EXPECT_EQ(user.CollectedBottlesStylesIds(), (std::vector<std::string>{"Bottle_03", "Bottle_01"}));
}

// Each write is its own save: once the writer is done with it, the file holds the value,
// with no later write or save to carry it there. A kill after that loses nothing.
TEST_F(UserDataGatewayTest, EachWriteAloneReachesTheFileOnceTheWriterIsDone) {
    // One write and the test that finds it in a file. The key serves only to name the case when it
    // fails.
    struct Case {
        const char* key;
        std::function<void(UserDataGateway&)> write;
        std::function<bool(const PreferenceStore&)> onDisk;
    };
    // Captures by value because the returned lambda outlives the parameters. HasKey tells a stored
    // 0 from a key that is not there, which matters for the case that writes 0 lightbulb hints.
    auto intIs = [](const char* key, std::int32_t value) {
        return [=](const PreferenceStore& disk) { return disk.HasKey(key) && disk.GetInt(key) == value; };
    };
    // Each value differs from the fresh default, for example 1 against 2 for the free add-bottle
    // hints, so a default cannot pass for the written value.
    const std::vector<Case> cases{
        {Keys::Balance, [](UserDataGateway& u) { u.SetBalance(125); }, intIs(Keys::Balance, 125)},
        {Keys::UndoHintsCount, [](UserDataGateway& u) { u.SetUndoHintsCount(3); }, intIs(Keys::UndoHintsCount, 3)},
        {Keys::FreeAddBottleHintsCount, [](UserDataGateway& u) { u.SetFreeAddBottleHintsCount(1); },
         intIs(Keys::FreeAddBottleHintsCount, 1)},
        {Keys::FreeLightbulbHintsCount, [](UserDataGateway& u) { u.SetFreeLightbulbHintsCount(0); },
         intIs(Keys::FreeLightbulbHintsCount, 0)},
        {Keys::LastCompletedLevelIndex, [](UserDataGateway& u) { u.SetLastCompletedLevelIndex(41); },
         intIs(Keys::LastCompletedLevelIndex, 41)},
        {Keys::GiftFillPercent, [](UserDataGateway& u) { u.SetGiftFillPercent(60); },
         intIs(Keys::GiftFillPercent, 60)},
        {Keys::ActiveBottleStyleId, [](UserDataGateway& u) { u.SetActiveBottleStyleId("Bottle_07"); },
         [](const PreferenceStore& disk) { return disk.GetString(Keys::ActiveBottleStyleId) == "Bottle_07"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto file = PreferenceStore::Instance().FilePath();
        // The value must be absent beforehand, or the check after the write would prove nothing.
        ASSERT_FALSE(c.onDisk(PreferenceStore(file)));
        UserDataGateway user;
        c.write(user);
        // Waits for the writer and nothing more: no save is asked for, and the next case's write
        // comes after this one has been checked.
        Platform::Storage::FileWriter::Instance().Flush();
        // A new store is built here so that the value comes from the file and not from the one
        // read before the write.
        EXPECT_TRUE(c.onDisk(PreferenceStore(file)));
    }
}

TEST_F(UserDataGatewayTest, StoredOddValues) {
    UserDataGateway user;
    auto& store = PreferenceStore::Instance();
    // Only a stored 1 is known to mean true; 2 reads as false.
    store.SetInt(Keys::IsUserRatedApp, 2);
    EXPECT_FALSE(user.IsUserRatedApp());
    user.SetActiveBackgroundStyleId("");
    EXPECT_EQ(user.ActiveBackgroundStyleId(), "Background_01");
    // The default is now stored as well, and reading still adds it at the end, so it is listed
    // twice.
    user.CollectBackgroundStyleId("Background_01");
    EXPECT_EQ(user.CollectedBackgroundsStylesIds(), (std::vector<std::string>{"Background_01", "Background_01"}));
    // Stored, this id would come back as two, "a" and "b". The size stays at 2 because it is not
    // added.
    user.CollectBackgroundStyleId("a|b");
    EXPECT_EQ(user.CollectedBackgroundsStylesIds().size(), 2u) << "an id with the separator is refused";

    // Must exist before the read below, which is what logs the error.
    TestSupport::LogCapture log;
    // Written through the store, as the gateway has no way to save text that is not a time.
    store.SetString(Keys::NextFortuneWheelSpinCountUpdate, "soon");
    EXPECT_EQ(user.NextFortuneWheelSpinCountUpdate(), UserDataGateway::MinDate);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, Keys::NextFortuneWheelSpinCountUpdate));
    EXPECT_EQ(store.GetString(Keys::NextFortuneWheelSpinCountUpdate), "soon") << "nothing is lost";
}

TEST_F(UserDataGatewayTest, ChangeEventsReachSubscribersInOrder) {
    using Channel = IUserDataGateway::EventsChannel;
    UserDataGateway user;
    std::vector<std::string> seen;
    // The receivers are named variables because Remove has to be given the same object that Add
    // got. They refer to locals of this test, so one left in the static channel would be called
    // after those are gone.
    Korvashane::Engine::Flow::Receiver<std::string> first = [&](const std::string& id) { seen.push_back("1:" + id); };
    Korvashane::Engine::Flow::Receiver<std::string> second = [&](const std::string& id) { seen.push_back("2:" + id); };
    Korvashane::Engine::Flow::Receiver<std::int32_t> balance = [&](const std::int32_t& b) {
        seen.push_back("balance:" + std::to_string(b));
    };
    Korvashane::Engine::Flow::Receiver<void> hints = [&] { seen.push_back("hints"); };
    Korvashane::Engine::Flow::Receiver<void> wheel = [&] { seen.push_back("wheel"); };
    Channel::OnActiveBottleStyleIdChanged().Add(first);
    Channel::OnActiveBottleStyleIdChanged().Add(second);
    Channel::OnActiveBackgroundStyleIdChanged().Add(first);
    Channel::OnBalanceChanged().Add(balance);
    Channel::OnHintsChanged().Add(hints);
    Channel::OnFortuneWheelChanged().Add(wheel);

    // The style setters raise their event themselves, while balance, hints and wheel wait for a
    // Notify call.
    user.SetActiveBottleStyleId("Bottle_02");
    user.SetActiveBackgroundStyleId("Background_05");
    user.SetBalance(70);  // raises nothing by itself
    user.NotifyBalanceChanged();
    user.NotifyHintsChanged();
    user.NotifyFortuneWheelChanged();

    // Everything is removed before the last two calls, so those must leave seen as it is.
    Channel::OnActiveBottleStyleIdChanged().Remove(first);
    Channel::OnActiveBottleStyleIdChanged().Remove(second);
    Channel::OnActiveBackgroundStyleIdChanged().Remove(first);
    Channel::OnBalanceChanged().Remove(balance);
    Channel::OnHintsChanged().Remove(hints);
    Channel::OnFortuneWheelChanged().Remove(wheel);
    user.SetActiveBottleStyleId("Bottle_03");
    user.NotifyHintsChanged();

    // Comparing the whole list checks order and absence together: second was not added for
    // backgrounds, so there is no "2:Background_05".
    EXPECT_EQ(seen, (std::vector<std::string>{"1:Bottle_02", "2:Bottle_02", "1:Background_05", "balance:70", "hints",
                                              "wheel"}));
}

}  // namespace
}  // namespace GameTests
