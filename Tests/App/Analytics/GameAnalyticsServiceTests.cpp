/*
 * Checks that one GameAnalyticsService passes its events to three started sinks, with the
 * parameters in each sink's own form, and that one failing sink doesn't hold up the others.
 * Counters and day history live in the PreferenceStore, so Restart drops the store's instance and
 * builds a new service to show that they last. PlayOnDay also moves the clock and clears the
 * recorder, which leaves that day's retention events alone to compare. The other tests cover level
 * milestones, the end of the first session and the counters from which cumulative ad event names
 * are built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Engine/Scripts/Analytics/DayTracker.h"
#include "Scripts/App/Analytics/GameAnalyticsEvents.h"
#include "Scripts/App/Analytics/GameAnalyticsService.h"
#include "Tests/App/Analytics/AnalyticsTestBed.h"
#include "Tests/Support/LogCapture.h"

namespace AnalyticsTests {
namespace {

using RecordedValue = Sdk::RecordedValue;
using Strings = std::vector<std::string>;

class GameAnalyticsServiceTest : public AnalyticsTestBed {
protected:
    void SetUp() override {
        AnalyticsTestBed::SetUp();
        cloud = CloudAnalyticsService::Create();
        social = SocialService::Create();
        attribution = AttributionService::Create();
        // The sinks are started before the service exists, so its events are delivered at once and
        // tests can read them without passing time.
        for (auto& sink : {cloud, social, attribution})
            Start(sink);
        service = std::make_unique<GameAnalyticsService>(cloud, social, attribution);
    }

    // A new run: the stored values as the last one left them.
    void Restart() {
        // Dropped first, so that the new service reads stored values and not those the old
        // instance held in memory.
        Platform::Storage::PreferenceStore::ResetInstance();
        service = std::make_unique<GameAnalyticsService>(cloud, social, attribution);
    }

    // Days count from the clock's default start: day 2 is 48 hours later. The clock moves before
    // Restart so the new service begins on that day, and the recorder is cleared last so that what
    // remains comes from TrackRetention.
    void PlayOnDay(int day) {
        clock->SetUtcNow(Platform::ManualClock::DefaultStart() + std::chrono::hours(24) * day);
        Restart();
        Sdk::AnalyticsRecorder::Instance().Clear();
        service->TrackRetention();
    }

    // These stay the same across Restart; the service and the store are what begin afresh.
    std::shared_ptr<IAnalyticsService> cloud, social, attribution;
    std::unique_ptr<GameAnalyticsService> service;
};

TEST_F(GameAnalyticsServiceTest, ALevelEventCarriesTheLevelNumberToAllThreeSinks) {
    TestSupport::LogCapture log;
    // Levels are counted from 0 in the code and from 1 in the events, so index 0 is sent as 1:
    // text for cloud and attribution, a 64-bit integer for social.
    service->TrackLevelStart(0);
    // Uses EXPECT because ASSERT cannot be used in a lambda that returns a value. The check for an
    // empty list then keeps a missing event from being indexed.
    auto only = [](const std::string& sink) {
        auto events = Sdk::AnalyticsRecorder::Instance().EventsOf(sink);
        EXPECT_EQ(events.size(), 1u) << sink;
        return events.empty() ? Sdk::RecordedParameters{} : events[0].Parameters;
    };
    EXPECT_EQ(only("cloud_analytics"),
              (Sdk::RecordedParameters{{"level_id", RecordedValue(std::string("1"))}}));
    EXPECT_EQ(only("social"), (Sdk::RecordedParameters{{"level_id", RecordedValue(std::int64_t{1})}}));
    EXPECT_EQ(only("attribution"), (Sdk::RecordedParameters{{"level_id", RecordedValue(std::string("1"))}}));
    EXPECT_TRUE(log.Contains("logged_event: level_start"));

    service->TrackRewardedAdClose("reward_gift_take", true);
    service->TrackShopBuy("Bottle", "bottle_07");
    // Index 0 is still the level start from above, so the two new events are at 1 and 2.
    auto events = Sdk::AnalyticsRecorder::Instance().EventsOf("cloud_analytics");
    EXPECT_EQ(events[1].Parameters,
              (Sdk::RecordedParameters{{"placement", RecordedValue(std::string("reward_gift_take"))},
                                       {"success", RecordedValue(std::string("True"))}}));
    EXPECT_EQ(events[2].Parameters,
              (Sdk::RecordedParameters{{"item_id", RecordedValue(std::string("bottle_07"))},
                                       {"item_type", RecordedValue(std::string("Bottle"))}}));
}

// Item type and item id are both text: each must reach its own parameter, in every sink.
TEST_F(GameAnalyticsServiceTest, AnItemEventSendsTheItemIdAndTheItemTypeEachUnderItsOwnName) {
    // withLevel says whether a level_id is expected beside the two item parameters.
    struct Case {
        const char* event;
        std::function<void(GameAnalyticsService&)> track;
        bool withLevel;
    };
    const std::vector<Case> cases{
        {"shop_buy", [](GameAnalyticsService& s) { s.TrackShopBuy("Bottle", "bottle_07"); }, false},
        {"gift_open", [](GameAnalyticsService& s) { s.TrackGiftOpen(4, "Bottle", "bottle_07"); }, true},
        {"chest_open", [](GameAnalyticsService& s) { s.TrackChestOpen(4, "Bottle", "bottle_07"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        Sdk::AnalyticsRecorder::Instance().Clear();
        c.track(*service);
        for (const char* sink : {"cloud_analytics", "social", "attribution"}) {
            SCOPED_TRACE(sink);
            auto events = Sdk::AnalyticsRecorder::Instance().EventsOf(sink);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].Name, c.event);
            const auto& parameters = events[0].Parameters;
            // Looks a parameter up by name, so its position doesn't matter. A missing name gives
            // nullopt, which fails the comparison with a message.
            auto value = [&](const std::string& name) -> std::optional<RecordedValue> {
                for (const auto& [key, v] : parameters)
                    if (key == name) return v;
                return std::nullopt;
            };
            // Catches an extra or doubled parameter, which the lookups by name would not notice.
            EXPECT_EQ(parameters.size(), c.withLevel ? 3u : 2u);
            EXPECT_EQ(value("item_id"), RecordedValue(std::string("bottle_07")));
            EXPECT_EQ(value("item_type"), RecordedValue(std::string("Bottle")));
            if (c.withLevel) {
                // Level index 4 is sent as 5, as a number to social and as text to the other two.
                EXPECT_EQ(value("level_id"), std::string(sink) == "social" ? RecordedValue(std::int64_t{5})
                                                                           : RecordedValue(std::string("5")));
            }
        }
    }
}

TEST_F(GameAnalyticsServiceTest, LevelCompleteMilestonesAreSentWithTheLevelThatReachedThem) {
    // Indexes 0 to 3 are four completions. The third adds level_complete_3 right after its own
    // level_complete; the fourth adds nothing.
    for (int level = 0; level < 4; ++level)
        service->TrackLevelComplete(level);
    EXPECT_EQ(Cloud(), (Strings{"level_complete", "level_complete", "level_complete", "level_complete_3",
                                "level_complete"}));
    // Entry 3 is the milestone. Its level is "3" because the completion that reached it had index
    // 2.
    EXPECT_EQ(Sdk::AnalyticsRecorder::Instance().EventsOf("cloud_analytics")[3].Parameters[0].second,
              RecordedValue(std::string("3")));

    // Puts the stored counter one short of a milestone. The next completion is number 360, and
    // that number is what counts, not the level index 500.
    Platform::Storage::PreferenceStore::Instance().SetInt("kv-c-d-r-custom-event-level_complete", 359);
    Sdk::AnalyticsRecorder::Instance().Clear();
    service->TrackLevelComplete(500);
    EXPECT_EQ(Cloud(), (Strings{"level_complete", "level_complete_360"}));
}

TEST_F(GameAnalyticsServiceTest, ASinkWhoseSdkThrowsIsLoggedAndTheOthersStillGetTheEvent) {
    TestSupport::LogCapture log;
    Sdk::SocialSdk::Instance().SetBehaviour({.ThrowsOnEvent = true});
    service->TrackUndoHintUse(4);
    EXPECT_EQ(Cloud(), Strings{"undo_hint_use"});
    EXPECT_EQ(Attribution(), Strings{"undo_hint_use"});
    EXPECT_TRUE(Social().empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "undo_hint_use"));
    // The line that records the event is written even though one sink failed, next to the error
    // for that sink.
    EXPECT_TRUE(log.Contains("logged_event: undo_hint_use"));
}

TEST_F(GameAnalyticsServiceTest, RetentionIsCountedOverCalendarDaysAcrossRestartsAndSentOncePerInstallation) {
    struct Step {
        int day;
        Strings sent;
    };
    // n_day counts days since the first one, r_day counts days played less two, and s_day counts
    // days in a row. Day 5 is the fifth day played, hence r_day_3; after the gap its run is 1
    // again, but s_day_1 has already been sent. Playing day 4 twice sends nothing the second time.
    const Step steps[] = {
        {0, {}},          {1, {"n_day_1", "s_day_1"}}, {2, {"n_day_2", "r_day_1", "s_day_2"}},
        {4, {"r_day_2"}},  // a gap: the run of days starts again
        {4, {}},          {5, {"n_day_5", "r_day_3"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("day " + std::to_string(step.day));
        PlayOnDay(step.day);
        EXPECT_EQ(Cloud(), step.sent);
    }
    // The numbers already sent are stored as text, each followed by a bar, which is how a
    // restarted service knows not to send them again.
    EXPECT_EQ(Platform::Storage::PreferenceStore::Instance().GetString("dca-am-n-days"), "1|2|5|");
}

TEST_F(GameAnalyticsServiceTest, AnExistingDayHistorySendsEveryNumberItAlreadyReachesOnce) {
    Korvashane::Engine::Analytics::DayTracker tracker;
    const std::int64_t first =
        Korvashane::Engine::Analytics::DayTracker::DayKey(Platform::ManualClock::DefaultStart());
    // Day keys are in seconds, 86400 to a day. This is a history of days 0, 1 and 2, written
    // without any event being sent for them.
    tracker.SetDaysHistory({first, first + 86400, first + 2 * 86400});
    PlayOnDay(3);
    // Day 3 is the fourth day played in a row, so the numbers reached are 3 for n_day, 4 - 2 = 2
    // for r_day and 3 for s_day. The lower ones are sent as well.
    EXPECT_EQ(Cloud(), (Strings{"n_day_1", "n_day_2", "n_day_3", "r_day_1", "r_day_2", "s_day_1", "s_day_2",
                                "s_day_3"}));
    // PlayOnDay restarts the service, so the silence here comes from what was stored and not from
    // memory.
    PlayOnDay(3);
    EXPECT_TRUE(Cloud().empty());
}

TEST_F(GameAnalyticsServiceTest, IsFirstSessionEndsWithTheThirdPlayDay) {
    PlayOnDay(0);
    EXPECT_TRUE(service->IsFirstSession());
    PlayOnDay(1);
    EXPECT_FALSE(service->IsFirstSession());  // the second session
    Korvashane::Engine::Analytics::DayTracker tracker;
    const std::int64_t first =
        Korvashane::Engine::Analytics::DayTracker::DayKey(Platform::ManualClock::DefaultStart());
    tracker.SetDaysHistory({first, first + 86400, first + 2 * 86400});
    // Putting the stored session id back to 0 singles out the three-day history as the reason for
    // the answer. It is set before Restart so that the new service starts from it.
    Platform::Storage::PreferenceStore::Instance().SetInt("hcg-hgs-session-id", 0);
    Restart();
    EXPECT_FALSE(service->IsFirstSession());
}

TEST_F(GameAnalyticsServiceTest, CustomAdEventsAreCountedByLowerCaseNameAndAnEmptyNameSendsNothing) {
    service->TrackCustomAdEventIfValid("", true);
    EXPECT_TRUE(Cloud().empty());
    // Two spellings of one name share a counter, so it reads 2. The close event is passed with
    // false and its counter stays at 0.
    service->TrackCustomAdEventIfValid("Show_Interstitial_On_Level_Complete", true);
    service->TrackCustomAdEventIfValid("show_interstitial_on_level_complete", true);
    service->TrackCustomAdEventIfValid("close_interstitial_on_level_complete", false);
    EXPECT_EQ(service->GetCustomAdEventCounter("SHOW_interstitial_on_level_complete"), 2);
    EXPECT_EQ(service->GetCustomAdEventCounter("close_interstitial_on_level_complete"), 0);

    using Ua = GameAnalyticsEvents::Ua;
    const std::vector<CustomAdEvent> events{
        {Ua::ShowInterstitialOnLevelComplete, Ua::CloseInterstitialOnLevelComplete, true}};
    const std::vector<std::int32_t> counts{1, 2, 3, 5, 7, 14, 21, 31, 53, 67};
    // The counter stands at 2, so the next showing would be the third. 3 is in counts, and a pair
    // ending in _3 is added behind the given one, with false so that the derived names are not
    // counted themselves.
    auto third = Ua::AddCumulativeAdEvents(*service, events, counts);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[1], CustomAdEvent("show_interstitial_on_level_complete_3",
                                      "close_interstitial_on_level_complete_3", false));
    service->TrackCustomAdEventIfValid(Ua::ShowInterstitialOnLevelComplete, true);
    // Now the counter is 3 and the next showing would be the fourth. 4 is not in counts, so just
    // the given pair comes back.
    EXPECT_EQ(Ua::AddCumulativeAdEvents(*service, events, counts).size(), 1u);  // 4 is not tracked
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace AnalyticsTests
